/*
 * Plays each mission that has a walkthrough, once to a win and once through death, retry and
 * giving up. SetUp brings the player to the start point and accepts the mission, so a test body
 * begins inside it. Both tests then wait until the player is free and check that the mission's
 * objects are gone and the city is as before. Lists of mission objects are copied while the
 * mission runs, because the director's own list is empty afterwards.
 */
#include "autopilot/missions/Walkthroughs.h"
#include "content/missions/Story.h"
#include "core/minimap/Minimap.h"
#include "core/minimap/NavigationArrow.h"
#include "core/progress/ProfileKeys.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/route/CarLine.h"
#include "missions/start/Mission.h"
#include "missions/start/MissionTimer.h"
#include "platform/store/Store.h"
#include "population/police/PoliceManager.h"
#include "support/PlayTest.h"

namespace Corvid {
namespace {

std::vector<RepeatMissions> TypesWithAWalkthrough() {
    std::vector<RepeatMissions> types;
    for (const Walkthrough& row : Walkthroughs()) types.push_back(row.type);
    return types;
}

/// Each begins at a save point, walks to the start point and accepts the mission.
class Story : public PlayTest, public testing::WithParamInterface<RepeatMissions> {
protected:
    void SetUp() override {
        StartGame(ProfileFor(WalkthroughOf(GetParam())));
        ASSERT_TRUE(GoToStartPoint(pilot, GetParam())) << "he got as far as " << PlayerPosition();
        ASSERT_TRUE(AcceptMission(pilot));
        ASSERT_EQ(Director().currentMission.repeatMission, GetParam());
    }

    static RepeatMissionManager& Director() { return *RepeatMissionManager::inst; }
    static int Step() { return Content::StepOf(GetParam()); }
    static Mission& StartPoint(int step) { return Hub().missions.at(step)->mission->Need<Mission>(); }

    static std::vector<int> GunsOnOffer() {
        std::vector<int> ids;
        // A slot's own active flag is read, so the weapon menu need not be open.
        for (const UIWeapon& slot : Progress().weapons) {
            if (slot.weapUI->IsActiveSelf()) ids.push_back(slot.ID);
        }
        return ids;
    }

    bool Retry() {
        // A finger still held from the failed try would carry over into the next one.
        pilot.thumbs.ReleaseAll();
        return pilot.Tap("Retry", 5.0f) &&
               pilot.Until([] { return !IsMissionDecided(); }, 15.0f, [&] { pilot.DismissPanels(); });
    }

    void WinWithinThreeTries() {
        const auto win = WalkthroughOf(GetParam()).win;
        win(pilot);
        // A success stops the clock at once, and a failure only for its panel.
        for (int tries = 1; tries < 3 && Time::Scale() != 0.0f && IsMissionDecided() && Retry(); ++tries) win(pilot);
    }

    static void ExpectGone(const Refs<Object>& objects) {
        // The references turn null when their objects are destroyed. The name is read only if the
        // check fails, when the object still exists.
        for (const auto& object : objects) EXPECT_FALSE(object) << object->name << " is left over";
    }

    void ExpectCityAsItWas() {
        const RepeatMissionManager& director = Director();
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_TRUE(director.missionObjects.empty());
        EXPECT_TRUE(PoliceManager::inst->canStars);
        EXPECT_FALSE(director.carLine->target);
        for (const auto& shown : {director.heliBar, director.heliBar2, director.arenaTimer, director.garage,
                                  NavigationArrow::inst->meter}) {
            EXPECT_FALSE(shown && shown->IsActiveSelf()) << shown->name;
        }
        EXPECT_TRUE(Hub().outVeh->IsActiveSelf() && Hub().outTank->IsActiveSelf());
        for (const char* control : {"Stick", "Fire", "Weapons", "Pause"})
            EXPECT_TRUE(Thumbs::Reachable(control)) << control;
        EXPECT_LT(Distance(PlayerPosition(), director.currentMission.playerPos->Position()), 3.0f);
        EXPECT_TRUE(Minimap::Inst()->IconOf(StartPoint(Step()).Self()));
    }
};

TEST_P(Story, IsWonByTheControlsAndPaysAndMovesOn) {
    const float began = Time::Now();
    WinWithinThreeTries();
    // Taken before AwaitFreedom, because the reward is paid during that wait.
    const int purse = Progress().money;
    const Refs<Object> made = Director().missionObjects;
    SCOPED_TRACE(testing::Message() << "after " << Time::Now() - began << " s at " << PlayerPosition()
                                    << " with health " << Player().curHealth << ", hits " << Director().hits
                                    << " and counter " << Director().counter);
    ASSERT_TRUE(AwaitFreedom(pilot));

    // What is paid by the score should come to no less than the first mission brings.
    const int reward = Content::ChapterOf(GetParam()).reward;
    if (reward > 0) {
        EXPECT_EQ(Progress().money - purse, reward);
    } else {
        EXPECT_GE(Progress().money - purse, Content::Story().front().reward);
    }
    EXPECT_EQ(Store::GetInt(Keys::kQueueMis), Step() + 1);
    EXPECT_TRUE(StartPoint(Step()).cantTake);
    // The last mission has no next start point, and the first half of the condition keeps it from
    // being looked up.
    EXPECT_TRUE(Step() + 1 == kMissionTypeCount || StartPoint(Step() + 1).IsLive());
    ExpectGone(made);
    ExpectCityAsItWas();
}

TEST_P(Story, DyingRetryingAndGivingUpLeaveNothingBehind) {
    constexpr float kIntoIt = 16.0f;  ///< Seconds.
    const std::vector<int> guns = GunsOnOffer();
    pilot.Wait(kIntoIt);
    const Refs<Object> first = Director().missionObjects;
    // Some missions may be lost by themselves within the 16 seconds, and then he need not die as
    // well.
    if (!IsMissionDecided()) Progress().Death(false);
    ASSERT_TRUE(Retry());
    pilot.Wait(3.0f);
    ExpectGone(first);
    EXPECT_FALSE(IsMissionDecided());
    EXPECT_EQ(Director().hits, 0);
    EXPECT_EQ(Player().curHealth, Player().maxHealth);

    // The retry makes its own objects, so they are noted apart from the first set.
    const Refs<Object> second = Director().missionObjects;
    ASSERT_TRUE(pilot.Tap("Pause") && pilot.Tap("Give up mission"));
    ASSERT_TRUE(AwaitFreedom(pilot));
    // Giving up leaves the saved step where it was and the mission open to be taken again.
    EXPECT_EQ(Store::GetInt(Keys::kQueueMis), Step());
    EXPECT_FALSE(StartPoint(Step()).cantTake);
    // Compared with the list from just after the mission was accepted, so guns gained on the way
    // must be gone again.
    EXPECT_EQ(GunsOnOffer(), guns);
    ExpectGone(second);
    ExpectCityAsItWas();
}

// The name of the mission becomes part of the test's name, so NameOf must give each type a
// different one made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Story, testing::ValuesIn(TypesWithAWalkthrough()),
                         [](const auto& row) { return std::string(NameOf(row.param)); });

}  // namespace
}  // namespace Corvid
