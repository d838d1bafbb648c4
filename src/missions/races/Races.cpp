#include <optional>

#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "core/minimap/NavigationArrow.h"
#include "core/progress/PlayerManager.h"
#include "core/services/AudioManager.h"
#include "frontend/services/GPGSIds.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/base/Log.h"

namespace Corvid {
namespace {

constexpr float kBoatStartTime = 30.0f;  ///< Seconds.
constexpr float kBoatTimePlus = 10.0f;
constexpr float kReadingTime = 2.5f;
constexpr float kUntimedMessageTime = 4.0f;
constexpr float kFinishPause = 0.5f;

}  // namespace

struct RepeatMissionManager::Race {
    const Refs<Object>& points;
    std::vector<bool>& passed;
    std::optional<float> startTime;  ///< A flight has no clock.
    float timePlus = 0.0f;

    const char* Message(std::size_t point) const {
        if (point == 0) return startTime ? "Time is limited, let's go!" : "Higher and higher, let's go!";
        return point + 1 == points.size() ? "Last point, let's go!" : "New point, let's go!";
    }
};

Routine RepeatMissionManager::CarPoints(Missions::CarPoints& cp) {
    co_await Prologue(Crowd::Stays);
    GameManager::instance->Fog(false);
    PutPlayerIn(DriveVehicle::Vehicle::Car, cp.carpoints_car, *cp.carpoints_car_pos);
    AudioManager::inst->MissionMusic(cp.music);
    co_await Reveal();
    const Race race{cp.carpoints_points, cp.mis_carpoints_points, cp.carpoint_StartTime, cp.carpoint_timePlus};
    co_await RunRace(race);
    Finale(cp.money, GPGSIds::achievement_best_driver, true);
}

Routine RepeatMissionManager::Boat(Missions::Boat& b) {
    co_await Prologue(Crowd::Stays);
    if (b.boatRoad) Own(Instantiate(b.boatRoad));
    PutPlayerIn(DriveVehicle::Vehicle::Boat, b.boat, *b.boat_pos);
    co_await Reveal("", GameSeconds);
    const Race race{b.boat_points, b.mis_boat_points, kBoatStartTime, kBoatTimePlus};
    co_await RunRace(race);
    Finale(b.money, nullptr, true);
}

Routine RepeatMissionManager::HeliPoints(Missions::HeliPoints& hp) {
    co_await Prologue(Crowd::Stays);
    GameManager::instance->Fog(true);
    for (const auto& scenery : hp.hiddenObjs) scenery->SetActive(false);
    PutPlayerIn(DriveVehicle::Vehicle::Heli, hp.helic, *hp.helic_pos);
    AudioManager::inst->MissionMusic(hp.music);
    co_await Reveal();
    const Race race{hp.helic_points, hp.mis_helic_points};
    co_await RunRace(race);
    Finale(hp.money, nullptr, true);
}

Routine RepeatMissionManager::RunRace(Race race) {
    PlayerManager& hud = *PlayerManager::inst;
    race.passed.assign(race.points.size(), false);
    timerOnDeath = race.startTime.has_value();
    timer = race.startTime.value_or(0.0f);

    for (std::size_t i = 0; i < race.points.size(); ++i) {
        Object& point = *race.points[i];
        point.SetActive(true);
        Minimap::Inst()->AddObject(point, MinimapIconKind::Destination);
        NavigationArrow::inst->RotateOnOff(&point, true);
        hud.TextMessage(timerOnDeath ? timer : kUntimedMessageTime, race.Message(i), true);

        if (timerOnDeath) co_await GameSeconds(kReadingTime);
        while (!race.passed[i]) {
            if (timerOnDeath) hud.RewriteMessage(fmt::format("{}...", CeilToInt(timer)));
            co_await NextFrame();
        }
        point.SetActive(false);
        Unmark(point);
        timer += race.timePlus;
    }

    timerOnDeath = false;
    hud.StopMes();
    NavigationArrow::inst->RotateOnOff(nullptr, false);
    co_await GameSeconds(kFinishPause);
}

}  // namespace Corvid
