/*
 * Checks how the shooting missions count hits, pay and end, on the range, with the sniper rifle,
 * against the convoy, in the club and in the yard. Per-step actions passed to the pilot's waits do
 * the shooting, by hitting or killing mission objects directly, so the number of hits is exact.
 * The director's hits, counter and records are the shared state that the tests read, and one of
 * them edits a record before its mission begins.
 */
#include "MissionTest.h"
#include "missions/shooting/GangActors.h"
#include "missions/shooting/TargetAI.h"
#include "missions/shooting/WaveTargets.h"
#include "missions/start/MissionDialogManager.h"
#include "platform/ui/Button.h"

namespace Corvid {
namespace {

using Shooting = MissionTest;

TEST_F(Shooting, TheRangePaysByTheShareOfItsTwelveTargets) {
    ASSERT_EQ(Director().missions_Range[0].targets.size(), 12u);
    // Values on both sides of each threshold. Of twelve targets, 10 pay in full, 9 and 6 pay two
    // thirds and 5 pay one third, with fractions of 1000 cut off.
    const struct { int hits, reward; } cases[] = {{10, 1000}, {9, 666}, {6, 666}, {5, 333}};
    for (const auto& c : cases) {
        BeginArmed(Type::ShootingRange, WeaponId::kPistol);
        pilot.Until(IsMissionDecided, 90.0f, [&] {
            // Looks up the first target afresh at each step, and stops at the wanted number so
            // that the rest go unhit.
            if (auto* target = First<TargetAI>(); target && Director().hits < c.hits) target->Hit();
        });
        EXPECT_EQ(Payout(), c.reward) << c.hits;
    }
    // Room 0 has just been won and is closed for now, while room 1 was not played and must stay
    // open.
    const auto& rooms = TheOnly<MissionDialogManager>()->rooms;
    EXPECT_FALSE(rooms[0].btn->interactable);
    EXPECT_TRUE(rooms[1].btn->interactable);
}

TEST_F(Shooting, TheRangesOtherRoomsCanBeWonInFull) {
    for (const int room : {1, 2}) {
        Director().StartMission(Type::ShootingRange, room);
        WalkthroughOf(Type::ShootingRange).win(pilot);
        EXPECT_EQ(Payout(), Director().missions_Range[room].money);
    }
}

TEST_F(Shooting, EveryWalkerWhoIsNotShotGetsAwayAndPaysNothing) {
    BeginArmed(Type::Sniper, WeaponId::kSniper);
    ASSERT_TRUE(pilot.Until(IsMissionDecided, 180.0f, [] {
        // Shoots two walkers and leaves the others. The mission has to end by itself, and 200 is
        // then 100 for each hit.
        if (auto* walker = First<AIMovepoint>(); walker && Director().hits < 2) Kill(*walker);
    }));
    EXPECT_EQ(Payout(), 200);
}

TEST_F(Shooting, AConvoyThatIsLeftAloneGetsAwayAndPaysNothing) {
    BeginArmed(Type::RPG, WeaponId::kRpg);
    ASSERT_TRUE(pilot.Until(IsMissionDecided, 240.0f));
    EXPECT_EQ(Payout(), 0);
}

TEST_F(Shooting, CarsOfTheLastAttemptDoNotScoreForTheRetry) {
    BeginArmed(Type::RPG, WeaponId::kRpg);
    // There must be a car on the road when he dies, or the zeros below would prove nothing.
    ASSERT_TRUE(First<CarRPGMove>());
    Progress().Death(false);
    Retry();
    pilot.Wait(1.0f);
    EXPECT_EQ(Director().hits, 0);
    EXPECT_EQ(Director().counter, 0);
}

TEST_F(Shooting, ARecordWithOneRouteAndOneTemplateUsesThemAgain) {
    // A reference into the director's own data, so the lists have to be cut before the mission
    // begins.
    Missions::Sniper& record = Director().missions_Sniper[0];
    record.sniper_ways.resize(1);
    record.sniper_targets.resize(1);
    BeginArmed(Type::Sniper, WeaponId::kSniper);
    // The second walker is due after timeToNext and must reuse index 0, as both lists now hold a
    // single entry.
    EXPECT_TRUE(pilot.Until([] { return FindAllByType<AIMovepoint>().size() == 2; }, record.timeToNext + 2.0f));
}

TEST_F(Shooting, TheClubIsLostWithAsManyDancersAsItHasBandits) {
    Begin(Type::NightClub);
    const std::vector<NightClubDancer*> dancers = FindAllByType<NightClubDancer>();
    const std::size_t gang = Director().missions_Club[0].bandits_pos.size();
    ASSERT_GE(dancers.size(), gang);
    // Starts at 1 and so kills one fewer than the gang's number: with 8 bandits, 7 dancers fall
    // and dancer 0 is the eighth.
    for (std::size_t i = 1; i < gang; ++i) Kill(*dancers[i]);
    // Watches for 2.5 seconds, so false means that the panel stayed away all that time.
    EXPECT_FALSE(HasFailed());
    Kill(*dancers[0]);
    EXPECT_TRUE(HasFailed());
}

TEST_F(Shooting, TheGangsCarsReachTheYardAndItsWavesEndWithTheLastMan) {
    Begin(Type::KillingBandits);
    const Vec3 stand = PlayerPosition();
    ASSERT_TRUE(pilot.Until(IsMissionDecided, 200.0f, [&] {
        for (const auto& object : Director().missionObjects) {
            // Passes over bandits who still hang under another object, until they stand on their
            // own.
            auto* bandit = object && !object->Parent() ? object->Get<Bandit>() : nullptr;
            // Measured from where he began. A man who never comes within 20 stays alive, so the
            // wait runs out undecided.
            if (bandit && Distance(object->Position(), stand) < 20.0f) Kill(*bandit);
        }
    })) << "someone never came near";
    EXPECT_EQ(Director().hits, Director().counter);
    EXPECT_EQ(Payout(), Director().missions_Bands[0].money);
}

}  // namespace
}  // namespace Corvid
