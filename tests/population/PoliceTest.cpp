/*
 * Checks how stars rise, how they fall, and how police crews come and go. Kills and stars are fed
 * in directly, and the counters of the police manager and the spawner are read after a few frames
 * or seconds. The waits depend on each other: a star must outlast a longer time in an officer's
 * sight than it takes to fade without him.
 */
#include "population/PopulationTest.h"
#include "population/traffic/Node.h"

namespace Corvid {
namespace {

using PoliceTest = PopulationTest;

TEST_F(PoliceTest, TheFirstStarIsForAnyoneAndTheRestForOfficers) {
    StartOnEmptyStreet();
    for (int i = 0; i < 3; ++i) {
        Kill(Citizen(Ahead(20, 7), AIAgressive::passive));
        Frames(2);
        EXPECT_EQ(Police().stars, 1);
    }
    // The stars expected after each officer killed: the first brings the second star, the third
    // the third, and the sixth the fourth.
    for (const int stars : {2, 2, 3, 3, 3, 4, 4}) {
        Kill(Officer(Ahead(20)));
        Frames(2);
        EXPECT_EQ(Police().stars, stars);
    }
    // At four stars the limits for ordinary people and traffic are down to zero.
    EXPECT_EQ(Hub().maxHumans + Hub().maxVehicles, 0);
}

TEST_F(PoliceTest, StarsFallOnlyWhileNoOfficerSeesThePlayer) {
    StartOnEmptyStreet({.health = 5000});
    // Kept from before the stars, to check at the end that the limit is restored.
    const int people = Hub().maxHumans;
    Police().PlusStar(1);
    Police().PlusStar(1);
    AIManager& officer = Officer(Ahead(10));
    // Longer than the 11 seconds that cost a star below, so it is the officer's presence that
    // holds them.
    Seconds(14);
    EXPECT_EQ(Police().stars, 2);

    officer.dgo->Pooling();
    Seconds(11);
    EXPECT_EQ(Police().stars, 1);
    Seconds(15);
    EXPECT_EQ(Police().stars, 0);
    EXPECT_EQ(Hub().maxHumans, people);
}

TEST_F(PoliceTest, ACrewDrivesUpGetsOutAndIsUncountedWhenItLeaves) {
    StartOnEmptyStreet({.health = 5000, .emptyStreets = true});
    for (int i = 0; i < 3; ++i) Police().PlusStar(1);
    CreateAI::inst->SetEnabled(true);
    CreateAI::inst->createPolice = false;
    // They drive straight at him, so let them come along his street.
    std::erase_if(CreateAI::inst->nodes, [&](const auto& node) {
        // The dot product gives a node's sideways distance from the street's line; those more than
        // 3 off are removed from the spawner's list.
        return std::abs(Dot(node->Self().Position() - street.position, street.rotation * kRight)) > 3.0f;
    });
    const auto crewIs = [](AIStates state) {
        Police().Killing(0);  // Keeps the trail warm.
        return std::ranges::any_of(FindAllByType<AIManager>(),
                                   [=](const AIManager* one) { return one->hashPolice == 2 && one->aiState == state; });
    };
    ASSERT_TRUE(RunUntil([&] { return crewIs(AIStates::inCar); }, 15));
    EXPECT_EQ(Police().curPoliceCars, 1);
    ASSERT_TRUE(RunUntil([&] { return crewIs(AIStates::shoot); }, 30));

    // With the stars gone and the player far away, both men and car must come off the counts.
    Police().ClearStars();
    PutPlayerAt(Island().tankField.player);
    Seconds(4);
    EXPECT_EQ(Police().curPolice, 0);
    EXPECT_EQ(Police().curPoliceCars, 0);
}

}  // namespace
}  // namespace Corvid
