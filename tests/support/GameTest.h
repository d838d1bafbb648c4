#pragma once

#include "autopilot/Profile.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "support/EngineTest.h"

namespace Corvid {

/// A test in the real game scene. It begins with `StartGame(profile)`.
class GameTest : public EngineTest {
protected:
    static GameManager& Hub() { return *GameManager::instance; }
    static PlayerManager& Progress() { return *PlayerManager::inst; }
    static StatesManager& Player() { return PlayerStates(); }
    static Vec3 PlayerPosition() { return Player().Self().Position(); }

    /// For tests of single rules. A play test walks.
    static void PutPlayerAt(const Pose& pose) {
        Object& place = Object::Create("place", pose);
        Hub().TeleportPlayer(place);
        place.Destroy();
    }
};

}  // namespace Corvid
