#pragma once

#include "autopilot/missions/Walkthroughs.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/scene/Find.h"
#include "support/PlayTest.h"

namespace Corvid {

/// A test of the missions' rules, in the real city with empty streets and the whole story unlocked.
class MissionTest : public PlayTest {
protected:
    using Type = RepeatMissions;

    void SetUp() override {
        StartGame({.weapons = {WeaponId::kPistol}, .storyStep = kMissionTypeCount, .emptyStreets = true});
    }

    static RepeatMissionManager& Director() { return *RepeatMissionManager::inst; }

    /// Without its start point, and runs until its objective shows.
    void Begin(Type type, int id = 0) {
        Director().StartMission(type, id);
        pilot.Wait(2.6f);
    }

    /// The same for a mission that lends a weapon, which he takes.
    void BeginArmed(Type type, int weaponId, int id = 0) {
        Begin(type, id);
        pilot.Wait(1.5f);
        ASSERT_TRUE(pilot.Equip(weaponId));
    }

    /// What the success brings him.
    int Payout() {
        const int purse = Progress().money;
        EXPECT_TRUE(AwaitFreedom(pilot));
        return Progress().money - purse;
    }

    bool HasFailed() {
        return pilot.Until([] { return Progress().repeatPanel->IsActive(); }, 2.5f);
    }

    void Retry() {
        ASSERT_TRUE(pilot.Tap("Retry", 3.0f));
        ASSERT_TRUE(pilot.Until([] { return !IsMissionDecided(); }, 15.0f, [&] { pilot.DismissPanels(); }));
    }

    static void Kill(const Component& person) {
        person.Self().Need<StatesManager>().ExplosionHit(1000.0f, Fraction::Friend, StatesManager::ExplosFrom::Rocket,
                                                         true);
    }

    /// The first T on an object of the mission.
    template <class T>
    static T* First() {
        for (const auto& object : Director().missionObjects) {
            if (T* part = object ? object->Get<T>() : nullptr) return part;
        }
        return nullptr;
    }
};

}  // namespace Corvid
