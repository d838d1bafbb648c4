/*
 * Runs the timed car arena from its staging to its reward. The main routine stages the arena, then
 * loops until `timer` runs out, putting out repair kits and refreshing the display. Kills and
 * wrecks raise both `counter` and `timer`, so a good player prolongs the round. Two short routines
 * send a further fighter or car after a delay, if the round is still on by then.
 */
#include "core/character/StatesManager.h"
#include "core/hub/ClockText.h"
#include "core/hub/GameManager.h"
#include "core/services/AudioManager.h"
#include "frontend/services/GPGSIds.h"
#include "missions/arena/ArenaProps.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/base/Log.h"
#include "platform/ui/Text.h"
#include "population/people/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/pools/PoolerForAI.h"

namespace Corvid {
namespace {

constexpr float kArenaTime = 120.0f;  ///< Seconds.
constexpr float kKitInterval = 60.0f;
constexpr float kWarningTime = 10.0f;
constexpr float kFighterDelay = 0.5f;
constexpr float kCarDelay = 5.0f;
constexpr int kRoutePoints = 10;
constexpr int kRewardPerPoint = 30;
constexpr Color kClockColor{0.896f, 0.647f, 0.0f};
constexpr Color kWarningColor{0.802f, 0.103f, 0.0f};

/// `route`, filled up with points drawn from `points`.
Refs<Object> Roam(Refs<Object> route, const Refs<Object>& points) {
    while (route.size() < kRoutePoints) route.push_back(Random().Pick(points));
    // Points passed in stay at the front: a route that comes with one gains nine draws, which may
    // repeat. One that already has ten or more comes back unchanged.
    return route;
}

}  // namespace

Routine RepeatMissionManager::Carmageddon(Missions::Carmageddon& c) {
    co_await Prologue(Crowd::Leaves);
    timer = kArenaTime;
    StageArena(c);
    co_await Reveal("Start your engine!");

    // Filled again after the reveal, so that the round starts with its full 120 seconds whatever
    // has changed `timer` meanwhile. Zeroing `counter` likewise drops hits scored before the
    // start.
    timer = kArenaTime;
    tKit = kKitInterval;
    timerOnSpawn = timerArenaSpawn = true;
    counter = 0;
    arenaTimer->SetActive(true);
    while (timer > 0.0f) {
        if (tKit < 0.0f) {
            tKit = kKitInterval;
            Own(Instantiate(CarHeal, Random().Pick(c.points)->Position()));
        }
        ShowArenaScore();
        co_await NextFrame();
    }
    timerOnSpawn = timerArenaSpawn = false;
    // Three fighters and one car make 18 points, which pay 540.
    Finale(counter * kRewardPerPoint, GPGSIds::achievement_karmageddon, true);
}

void RepeatMissionManager::StageArena(const Missions::Carmageddon& c) {
    PoliceManager::inst->canStars = false;
    GameManager::instance->Fog(false);
    if (c.props) Own(Instantiate(c.props));
    PutPlayerIn(DriveVehicle::Vehicle::Car, c.cars.at(0), *c.startPoints.at(0));
    GameManager::instance->outVeh->SetActive(false);

    // Car 0 and start point 0 belong to the player, so the bandits begin at 1. Each start point
    // takes the car of the same index, so `cars` must be at least as long as `startPoints`, or
    // `at` throws.
    for (std::size_t k = 1; k < c.startPoints.size(); ++k) {
        CreateMissionCarWithBandits(c.cars.at(k), c.drivers, Roam({c.startPoints[k]}, c.startPoints), false, false);
    }
    // The pool has to be filled before the loop below, since SendFighter takes its people from
    // there.
    PoolerForAI::instance->FillPoolArena(c.people, c.maxPeople + 1);
    for (int i = 0; i < c.maxPeople; ++i) SendFighter();
    AudioManager::inst->MissionMusic(c.music);
}

void RepeatMissionManager::ShowArenaScore() {
    // The order of the children matters: the first holds the clock and the second the score.
    const Ref<Text> clock = arenaTimer->Child(0).GetInChildren<Text>();
    const Ref<Text> score = arenaTimer->Child(1).GetInChildren<Text>();
    clock->color = timer < kWarningTime ? kWarningColor : kClockColor;
    clock->text = ClockText(timer);
    score->text = fmt::format("Hits: {:02}", counter);
}

// Sends one pooled fighter to a random point and sets him on the player with his starting weapon;
// OnPoint then gives him his first route. When the pool yields nobody, nothing happens.
void RepeatMissionManager::SendFighter() {
    Object* fighter = PoolerForAI::instance->TakeFromPool(PoolObjs::arena, Random().Pick(Arena().points)->Position());
    if (!fighter) return;
    auto& ai = Own(*fighter).Need<AIManager>();
    ai.InitMission({.changeState = true, .drop = false});
    ai.aiAgressive = AIAgressive::shooter;
    ai.hashWeapon = ai.states->startWeaponID;
    ai.AttackPlayer();
    fighter->Need<ArenaPeople>().OnPoint();
}

Refs<Object> RepeatMissionManager::GetArenaPoints() const {
    return Roam({}, Arena().points);
}

Routine RepeatMissionManager::GPTA() {
    co_await GameSeconds(kFighterDelay);
    // Checked after the wait, because the round may run out or the mission stop during it.
    if (timer >= 0.0f && !missionStop) SendFighter();
}

Routine RepeatMissionManager::GCTA() {
    co_await GameSeconds(kCarDelay);
    if (timer < 0.0f || missionStop) co_return;
    const Missions::Carmageddon& c = Arena();
    // The route opens with one of the start points and goes on through nine points of the arena.
    const Refs<Object> route = Roam({Random().Pick(c.startPoints)}, c.points);
    // The draw begins at 1 because car 0 is the player's, so the arena needs at least two cars.
    CreateMissionCarWithBandits(c.cars.at(Random().Range(1, static_cast<int>(c.cars.size()))), c.drivers, route, false,
                                false);
}

}  // namespace Corvid
