#include <numeric>

#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "core/services/AudioManager.h"
#include "frontend/services/GPGSIds.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/shooting/GangActors.h"
#include "population/people/AIManager.h"
#include "population/police/PoliceManager.h"

namespace Corvid {
namespace {

constexpr int kWavesInCycle = 3;  ///< Gunmen, gunmen, a car.
constexpr int kEnemiesInCar = 2;
constexpr float kPairChance = 0.75f;
constexpr float kWaveTime = 10.0f;  ///< Seconds.
constexpr float kWavePause = 2.0f;
constexpr float kClosingPause = 1.5f;

/// Takes one of `items` out at random.
int TakeAny(std::vector<int>& items) {
    std::swap(items[Random().Index(items)], items.back());
    const int taken = items.back();
    items.pop_back();
    return taken;
}

}  // namespace

Routine RepeatMissionManager::KillingBandits(Missions::KillingBandits& kb) {
    co_await Prologue(Crowd::Leaves);
    GameManager::instance->Fog(false);
    if (kb.props) Own(Instantiate(kb.props));
    PutPlayerAt(*kb.bands_player_pos);
    AudioManager::inst->MissionMusic(kb.music);
    co_await Reveal("Get ready, there is a large group of enemies.");
    co_await SendGangWaves(kb);
    while (hits < counter) co_await NextFrame();
    co_await GameSeconds(kClosingPause);
    Finale(kb.money, GPGSIds::achievement_mission_rembo, false);
}

/// Counts the enemies that it sends in `counter`.
Routine RepeatMissionManager::SendGangWaves(const Missions::KillingBandits& kb) {
    const int kinds = static_cast<int>(kb.bands_cars.size());
    std::vector<int> waysWithoutCar(kb.bands_ways.size());
    std::iota(waysWithoutCar.begin(), waysWithoutCar.end(), 0);

    for (int wave = 0, way = -1, kind = -1; wave < kb.waves; ++wave) {
        way = DrawOther(std::ssize(kb.bands_ways), way);
        kind = DrawOther(kinds, kind);
        if (wave % kWavesInCycle == kWavesInCycle - 1) {
            const Missions::Way& route = kb.bands_ways.at(waysWithoutCar.empty() ? way : TakeAny(waysWithoutCar));
            CreateMissionCarWithBandits(kb.bands_cars.at(kind), kb.bands_drivers, route.points, true, true);
            counter += kEnemiesInCar;
        } else {
            const bool pair = wave == 1 || (wave > 1 && Random().Chance(kPairChance));
            const Refs<Object>& places = kb.bands_ways.at(way).pos_enemies;
            SendGunman(kb.bands_drivers.at(kind), *places.at(0));
            if (pair) SendGunman(kb.bands_drivers.at((kind + 1) % kinds), *places.at(1));
        }
        co_await WaitOutWave(kWaveTime, wave);
        co_await GameSeconds(kWavePause);
    }
}

void RepeatMissionManager::SendGunman(const Template& person, const Object& place) {
    PlaceEnemy(person, place, true, true).Need<AIManager>().AttackPlayer();
    ++counter;
}

Routine RepeatMissionManager::NightClub(Missions::NightClub& nc) {
    co_await Prologue(Crowd::Leaves);
    PoliceManager::inst->canStars = false;
    AudioManager::inst->MissionMusic(nc.music);
    if (nc.nightClub) Own(Instantiate(nc.nightClub));
    PutPlayerAt(*nc.player_pos);
    FillClub(nc);
    co_await Reveal("Kill bandits");

    // `counter` counts the dead dancers.
    const auto gang = std::ssize(nc.bandits_pos);
    while (hits < gang) {
        if (counter >= gang) PlayerManager::inst->Death(false);
        co_await NextFrame();
    }
    co_await GameSeconds(kClosingPause);
    Finale(nc.money, GPGSIds::achievement_bloody_party, false);
}

void RepeatMissionManager::FillClub(const Missions::NightClub& nc) {
    const int all = static_cast<int>(nc.dancers.size());
    for (const auto& place : nc.dancers_pos) {
        const bool man = Random().Chance(0.5f);
        Object& dancer =
            OwnPerson(nc.dancers.at(man ? Random().Range(0, all / 2) : Random().Range(all / 2, all)), *place);
        dancer.Need<AIManager>().InitDance(man);
        dancer.Add<NightClubDancer>();
    }
    for (const auto& place : nc.bandits_pos) PlaceEnemy(Random().Pick(nc.bandits), *place, false, true);
}

}  // namespace Corvid
