/*
 * Runs two missions as coroutines, one with a lent sniper rifle against walkers and one with a
 * lent rocket launcher against cars. Each sets the scene, sends one target per wave and then waits
 * until `counter` reaches the number of waves. The loops never judge a target themselves: the
 * components on the targets raise `counter` and `hits` when one dies, escapes or is destroyed. A
 * target that ended without being counted would keep its mission waiting.
 */
#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "core/services/AudioManager.h"
#include "core/weapons/Weapon.h"
#include "frontend/services/GPGSIds.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/shooting/WaveTargets.h"
#include "platform/base/Log.h"
#include "population/police/PoliceManager.h"

namespace Corvid {
namespace {

constexpr int kRewardPerTarget = 100;
constexpr int kSniperMagazines = 10;
constexpr int kRockets = 999;
constexpr float kPromptTime = 5.0f;  ///< Seconds.
constexpr float kConvoyInterval = 10.0f;
constexpr float kWavePause = 1.0f;
constexpr float kClosingPause = 1.5f;

}  // namespace

Routine RepeatMissionManager::Sniper(Missions::Sniper& s) {
    co_await Prologue(Crowd::Leaves);
    GameManager::instance->Fog(true);
    PutPlayerAt(*s.sniper_player_pos);
    AudioManager::inst->MissionMusic(s.music);
    co_await Reveal();
    co_await LendWeapon(WeaponId::kSniper, kSniperMagazines, weaponUI_sniper, kPromptTime);

    for (int wave = 0, way = -1, kind = -1; wave < s.waves; ++wave) {
        // Both indices start at -1, which is no valid position, and each draw is handed the one
        // before it.
        way = DrawOther(std::ssize(s.sniper_ways), way);
        kind = DrawOther(std::ssize(s.sniper_targets), kind);
        SendWalker(s.sniper_targets.at(kind), s.sniper_ways.at(way));
        // The next walker leaves after a fixed time whether or not the last one is down, so
        // several can be under way at once. With a timeToNext of 4 the gap is 5 seconds.
        co_await GameSeconds(s.timeToNext + kWavePause);
    }
    while (counter < s.waves) co_await NextFrame();

    co_await GameSeconds(kClosingPause);
    PlayerManager::inst->TextMessage(3.0f, fmt::format("{} killed from {}", hits, s.waves), true);
    co_await GameSeconds(4.0f);
    TakeWeaponBack();
    // Escaped targets only lack their share: 7 hits in 10 waves give 7 * 100 = 700.
    Finale(hits * kRewardPerTarget, GPGSIds::achievement_mission_sniper, false);
}

void RepeatMissionManager::SendWalker(const Template& person, const Missions::Way& way) {
    // The way needs at least one point, as he starts at the first. That point is also his first
    // goal, so he ticks it off and heads for the second.
    PlaceEnemy(person, *way.points.at(0), true, false).Need<AIMovepoint>().points = way.points;
}

Routine RepeatMissionManager::RPG(Missions::RPG& r) {
    co_await Prologue(Crowd::Leaves);
    GameManager::instance->Fog(false);
    PoliceManager::inst->canStars = false;
    PutPlayerAt(*r.rpg_player_pos);
    AudioManager::inst->MissionMusic(r.music);
    co_await Reveal();
    co_await LendWeapon(WeaponId::kRpg, kRockets, weaponUI_rpg, kPromptTime);

    for (int wave = 0, way = -1, kind = -1; wave < r.waves; ++wave) {
        way = DrawOther(std::ssize(r.rpg_ways), way);
        kind = DrawOther(std::ssize(r.rpg_targets), kind);
        CreateMissionCarWithBandits(r.rpg_targets.at(kind), r.rpg_drivers, r.rpg_ways.at(way).points, false, false);
        co_await WaitOutWave(kConvoyInterval, wave);
        co_await GameSeconds(kWavePause);
    }
    while (counter < r.waves) co_await NextFrame();

    co_await GameSeconds(kClosingPause);
    TakeWeaponBack();
    Finale(hits * kRewardPerTarget, GPGSIds::achievement_mission_rocket, false);
}

}  // namespace Corvid
