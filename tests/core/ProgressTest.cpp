/*
 * Checks how the player's progress is loaded, changed and put back: money, weapons, messages,
 * death and save points. The tests act on the live progress object and then compare it with the
 * store or the player's state. Steps with a delay, such as respawning or a label catching up, are
 * given game time before they are checked.
 */
#include "core/CoreTest.h"
#include "core/progress/ProfileKeys.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/craft/Tank.h"

namespace Corvid {
namespace {

using namespace WeaponId;

class Progression : public CoreTest {
protected:
    // The magazine comes first, then the rounds carried besides it.
    static std::pair<int, int> Rounds(int id) {
        const RuntimeWeapon& weapon = *Player().runtime.Find(id);
        return {weapon.curAmmo, weapon.curCarrying};
    }

    void AwaitRespawn() {
        // A failed ASSERT leaves this helper only; the calling test carries on after it.
        ASSERT_TRUE(RunUntil([] { return !Player().states.isDead; }, 5));
        Seconds(2);
    }
};

TEST_F(Progression, ADamagedProfileReadsAsTheDefaults) {
    // Both values lie outside their ranges and are in place before the game loads. The outfit
    // falls back to the first skin and the save point to -1, which puts the player at the city's
    // start.
    Store::SetInt(Keys::kCloth, 9);
    StartGame({.savePoint = 99});
    EXPECT_EQ(Progress().saveID, -1);
    EXPECT_EQ(Progress().smr->material, Progress().skines[0]);
    EXPECT_LT(Distance(PlayerPosition(), Content::City::Places::Get().playerStart.position), 0.2f);
}

TEST_F(Progression, MoneyStopsAtBothEndsAndIsStoredAtOnce) {
    Start({.money = 100});
    constexpr int kMost = std::numeric_limits<int>::max();
    // From 100, taking 150 stops at 0, and adding the maximum reaches it. One more changes nothing
    // instead of overflowing, and the last change brings the sum down to 3150.
    for (const auto& [change, sum] : {std::pair{-150, 0}, {kMost, kMost}, {1, kMost}, {3150 - kMost, 3150}}) {
        Progress().TakeMoney(change);
        // Read with no frame in between, so the store has to be written inside TakeMoney() itself.
        // The label below is allowed two seconds to follow.
        EXPECT_EQ(Store::GetInt(Keys::kMoney), sum);
    }
    Seconds(2);
    EXPECT_EQ(Progress().moneyText->text, "3150");
}

TEST_F(Progression, WeaponsAreLoadedBoughtAndLent) {
    Start({.weapons = {kM16}, .rounds = 45});
    EXPECT_EQ(Rounds(kM16), std::pair(30, 15));
    // Taking a gun already owned adds one magazine to the carried rounds: 15 + 30 = 45.
    Progress().TakeWeapon(*Player().runtime.Find(kM16)->w_actual);
    EXPECT_EQ(Rounds(kM16), std::pair(30, 45));
    // With true the amount counts magazines, 3 x 30 = 90, split into 30 and 60. With false, as for
    // the next weapon, it counts rounds: 300 gives 100 and 200.
    Progress().TakeWeapon(kAk47, 3, true);
    EXPECT_EQ(Rounds(kAk47), std::pair(30, 60));
    Progress().TakeWeapon(kFlame, 300, false);
    EXPECT_EQ(Rounds(kFlame), std::pair(100, 200));

    const auto shown = [] {
        std::vector<int> ids;
        for (const UIWeapon& slot : Progress().weapons) {
            if (slot.weapUI->IsActiveSelf()) ids.push_back(slot.ID);
        }
        return ids;
    };
    // The snapshot has to come before the loan. The damage and the money after it show what
    // Init(false, true) restores: the three weapons and full health return, the lent one goes, and
    // the 70 stays.
    Progress().MissionSave();
    Progress().GiveWeaponForTime(kSniper, 4);
    EXPECT_EQ(shown(), std::vector{kSniper});
    Hurt(30);
    Progress().TakeMoney(70);
    Progress().Init(false, true);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(shown(), (std::vector{kM16, kAk47, kFlame}));
    EXPECT_EQ(Rounds(kSniper), std::pair(0, 0));
    EXPECT_EQ(Player().curHealth, 100);
    EXPECT_EQ(Progress().money, 70) << "the snapshot leaves money alone";
}

TEST_F(Progression, AMessageIsDroppedUnlessItInsists) {
    Start();
    Progress().TextMessage(3, "first", false);
    // Arrives while the first is still showing and does not insist, so it is lost and not queued.
    Progress().TextMessage(3, "second", false);
    Seconds(1);
    EXPECT_EQ(Message(), "first");
    Progress().TextMessage(1, "third", true);
    // The third message was given one second: it still stands after 0.7 and is gone 1.5 later.
    Seconds(0.7f);
    EXPECT_EQ(Message(), "third");
    Seconds(1.5f);
    EXPECT_EQ(Message(), "");
}

TEST_F(Progression, OneDeathCostsOneFine) {
    Start({.money = 1000});
    Hurt(500);
    Seconds(1);
    // Two more reports of a death that has already happened. The fine is 150, so 1000 must end at
    // 850 and not lower.
    Player().DeathInVehicle(Fraction::Enemy);
    Progress().Death(false);
    AwaitRespawn();
    Seconds(4);
    EXPECT_EQ(Progress().money, 850);
    EXPECT_LT(Distance(PlayerPosition(), kYard), 0.2f) << "without a save point he stays where he fell";
    EXPECT_FALSE(Progress().blackPanel->IsLive());
}

TEST_F(Progression, EachRespawnReplacesTheOwnCarAndTank) {
    Start({.tank = true});
    // Two deaths are needed to see a replacement: a vehicle left over from the first respawn would
    // make the count 2, and one removed without a successor would make it 0.
    for (int death = 0; death < 2; ++death) {
        Seconds(2);
        Hurt(500);
        AwaitRespawn();
    }
    const auto countNear = [](const auto& vehicles, const Object& place) {
        return std::ranges::count_if(
            vehicles, [&](const Component* v) { return Distance(v->Self().Position(), place.Position()) < 6; });
    };
    EXPECT_EQ(countNear(FindAllByType<AIVehicle>(), *Progress().respOurCar), 1);
    EXPECT_EQ(countNear(FindAllByType<Tank>(), *Progress().tankPos), 1);
}

TEST_F(Progression, EverySavePointPutsThePlayerOnFreeGroundOutsideIt) {
    Start();
    for (const auto& place : Hub().savePoints) {
        Hub().TeleportPlayer(*place);
        // The second gives the ground time to push him away and the save point time to notice him.
        // An unmoved player and an id still at -1 show that he stands clear of both.
        Seconds(1);
        EXPECT_LT(Distance(PlayerPosition(), place->Position()), 0.1f) << place->Position();
        EXPECT_EQ(Progress().saveID, -1);
    }
}

}  // namespace
}  // namespace Corvid
