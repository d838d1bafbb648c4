/*
 * Drops pickups into a running game, steps time and reads the outcome back from the player's
 * stats, the message line and the store. Two helpers carry the early tests: one offers a pickup at
 * the player's feet, the other lists where the one-time pickups still lie. The cash machine and
 * daily gift tests work through the store instead: they write the saved strings, then call Init()
 * so that the component reads them, and that order must be kept.
 */
#include "content/pickups/Pickups.h"
#include "core/CoreTest.h"
#include "core/pickups/ATM.h"
#include "core/pickups/DailyGifts.h"
#include "core/pickups/Item.h"
#include "core/progress/ProfileKeys.h"
#include "platform/store/Store.h"
#include "platform/time/Calendar.h"
#include "population/police/PoliceManager.h"

namespace Corvid {
namespace {

class Pickups : public CoreTest {
protected:
    /// Whether the player took it.
    bool Offer(Items kind, int value) {
        // The pickup appears at the player's own position, so contact needs no walking. After five
        // frames an empty Ref counts as taken. One that is still there is destroyed, or it would
        // lie in wait and spoil the next offer.
        const Ref<Object> pickup = Instantiate(Content::PickupTemplate(kind, value), PlayerPosition());
        Frames(5);
        if (!pickup) return true;
        pickup->Destroy();
        return false;
    }

    static std::vector<Vec3> OneTimePlaces() {
        std::vector<Vec3> places;
        for (const Item* item : FindAllByType<Item>()) {
            if (item->onlyOneTake) places.push_back(item->Self().Position());
        }
        return places;
    }

    static std::string Ago(std::uint64_t seconds) {
        // Stored times are decimal tick counts, so Ago(601) is the present tick count less 601
        // seconds' worth of ticks.
        return std::to_string(Calendar::Ticks() - seconds * Calendar::kTicksPerSecond);
    }
};

TEST_F(Pickups, ThoseOfNoUseStayForLater) {
    Start({.armour = 50});
    for (const Items kind : {Items::health, Items::armor, Items::star}) EXPECT_FALSE(Offer(kind, 25));
    // The 60 points use up the 50 armour and leave health at 90. The offers of 25 then bring
    // health to its cap of 100 and armour from 0 to 25, while the star pickup takes off one star
    // whatever its value.
    Hurt(60);
    PoliceManager::inst->PlusStar(2);
    for (const Items kind : {Items::health, Items::armor, Items::star}) EXPECT_TRUE(Offer(kind, 25));
    EXPECT_EQ(Player().curHealth, 100);
    EXPECT_EQ(Player().curArmor, 25);
    EXPECT_EQ(PoliceManager::inst->stars, 1);

    // One star is left from above, so the save is refused and the stored id stays at -1.
    EXPECT_FALSE(Offer(Items::save, 2));
    EXPECT_EQ(Message(), "Lose your police tail to save");
    EXPECT_EQ(Store::GetInt(Keys::kSaveID), -1);
}

TEST_F(Pickups, TakingOneTimePickupsLeavesTheOthersOnTheirKeys) {
    Start();
    std::vector<Vec3> left = OneTimePlaces();
    // The second index counts in the list already shortened: once place 0 is erased, index 3 is
    // the place that was fifth at the start.
    for (const int taken : {0, 3}) {
        PutPlayerAt(At(left.at(taken)));
        Frames(5);
        left.erase(left.begin() + taken);
    }
    StartGame();
    // Compares order as well as positions, so a taken mark that slipped to a neighbour after the
    // reload would show here.
    EXPECT_EQ(OneTimePlaces(), left);
}

TEST_F(Pickups, TurnWhereACameraCanDrawThemAndRestWhereNoneCan) {
    Start();
    const Template money = Content::PickupTemplate(Items::money, 5);
    const Object& near = *Instantiate(money, kYard + kForward * 8).Find("Spinner");
    const Object& far = *Instantiate(money, kYard + kRight * 1500).Find("Spinner");
    Frames(2);
    const Quat nearBefore = near.LocalRotation(), farBefore = far.LocalRotation();
    Frames(3);
    EXPECT_GT(Angle(near.LocalRotation(), nearBefore), 1.0f);
    // Exact equality is meant: a single step of rotation on the distant one would fail it.
    EXPECT_EQ(far.LocalRotation(), farBefore);
}

TEST_F(Pickups, OnlyDroppedOnesExpire) {
    Start();
    const Template money = Content::PickupTemplate(Items::money, 5);
    const Ref<Object> placed = Instantiate(money, kYard + kRight * 5), dropped = Instantiate(money, kYard + kRight * 7);
    // This flag is what sets a dropped pickup apart. Both lie several units to the side, so the
    // player does not collect them, and the checks at 59 and 61 seconds bracket a life of one
    // minute.
    dropped->Need<Item>().destroy = true;
    Seconds(59);
    EXPECT_TRUE(dropped);
    Seconds(2);
    EXPECT_TRUE(placed && !dropped);
}

TEST_F(Pickups, ACashMachinesWaitsRunWhileTheGameIsClosed) {
    Start();
    // The account waits 600 seconds: 601 is enough, while 475 leaves 125, shown as 02m 05s. A
    // breakdown lasts 3600, so 60 seconds into it 59m 00s remain. Text that is not a number holds
    // nothing up, and the machine pays.
    const struct {
        std::string paid, broken, message;
    } cases[] = {{Ago(601), "0", "Received cash +300"},
                 {Ago(475), "0", "No money on the account, wait 02m 05s"},
                 {"0", Ago(60), "ATM is broken, wait 59m 00s"},
                 {"yesterday", "12x", "Received cash +300"}};
    ATM& atm = *TheOnly<ATM>();
    for (const auto& c : cases) {
        Store::SetString(Keys::LastCash(atm.ID), c.paid);
        Store::SetString(Keys::AtmBroken(atm.ID), c.broken);
        // Clears the previous case's text, so that the message read below comes from this case.
        Progress().StopMes();
        atm.Init();
        atm.ATMMessage();
        EXPECT_EQ(Message(), c.message);
    }
    // Two of the four cases pay 300.
    EXPECT_EQ(Progress().money, 600);
}

TEST_F(Pickups, AGiftIsDueOnceADayRoundACycleOfFive) {
    Start();
    DailyGifts& gifts = *TheOnly<DailyGifts>();
    // The last day of the previous year lies before today on whatever date the test runs.
    const std::string lastYear = Date{Calendar::Today().year - 1, 12, 31}.LongText();
    // Day 5 pays 3000 and wraps to day 1. A gift already taken today pays nothing and leaves the
    // day at 2, and a date that cannot be read counts as due.
    const struct {
        int day;
        std::string lastGift;
        int money, nextDay;
    } cases[] = {
        {1, "", 500, 2}, {2, Calendar::Today().LongText(), 0, 2}, {5, lastYear, 3000, 1}, {3, "le 3 mai", 1000, 4}};
    for (const auto& c : cases) {
        const int before = Progress().money;
        Store::SetInt(Keys::kDay, c.day);
        Store::SetString(Keys::kLastGiftDate, c.lastGift);
        gifts.Init();
        EXPECT_EQ(gifts.panelGifts->IsActive(), c.money > 0);
        // Pressed even when no panel is open, which shows that the key alone pays nothing.
        Press("return");
        EXPECT_EQ(Progress().money - before, c.money);
        EXPECT_EQ(Store::GetInt(Keys::kDay), c.nextDay);
    }
}

}  // namespace
}  // namespace Corvid
