/*
 * Keeps the wanted level. Kills reported through Killing are turned into stars by OnFrame, and
 * Decay takes stars away while no officer sees the player. The star count indexes kLevels, which
 * sets police numbers, weapon and memory, and both directions also adjust how many people and
 * vehicles the streets may hold.
 */
#include "population/police/PoliceManager.h"

#include "core/hub/GameManager.h"
#include "core/services/AudioManager.h"
#include "core/weapons/Weapon.h"
#include "platform/animation/Animator.h"

namespace Corvid {
namespace {

struct Level {
    int officers;
    int cars;
    int weapon;
    int extraRange;    ///< Metres.
    float memory;      ///< Seconds unseen until a star falls.
    int killsForNext;  ///< 0 at the top.
};

// Indexed by the number of stars, so UIStars must not hold more than four.
constexpr Level kLevels[] = {
    {0, 0, WeaponId::kPistol, 0, 0.0f, 1},  {1, 0, WeaponId::kPistol, 0, 15.0f, 1},
    {4, 1, WeaponId::kPistol, 0, 10.0f, 2}, {5, 1, WeaponId::kApc9, 3, 10.0f, 3},
    {6, 1, WeaponId::kM16, 6, 10.0f, 0},
};

constexpr int kOfficersAtLastStar = 2;  ///< On the way down.
constexpr int kSuspectLostCall = 4;

}  // namespace

void PoliceManager::Init() {
    inst = this;
    startMaxHum = GameManager::instance->maxHumans;
    startMaxVeh = GameManager::instance->maxVehicles;
}

void PoliceManager::ApplyLevel() {
    const Level& level = kLevels[stars];
    maxPolice = level.officers;
    maxPoliceCars = level.cars;
    hashWeapon = level.weapon;
    plusShootDis = level.extraRange;
    // Each change of level restarts the countdown to losing a star.
    t = level.memory;
}

void PoliceManager::PlusStar(int count) {
    const int top = static_cast<int>(UIStars.size());
    if (stars == top) return;
    AudioManager::inst->SirenSound(true);
    for (; count > 0 && stars < top; --count) UIStars[stars++]->CrossFade("PlusStar", 0.0f);
    ApplyLevel();

    // The streets empty as the chase grows.
    GameManager& hub = *GameManager::instance;
    if (stars == 1) Init();  // The player may have changed the caps in the settings.
    // One star at a time, a cap of 20 people goes to 10, 5 and 0 at two, three and four stars.
    // MinusStar returns 5, 5 and 10 on the way down.
    if (stars == 2) {
        hub.maxHumans -= startMaxHum / 2;
        hub.maxVehicles -= startMaxVeh / 2;
    } else if (stars == 3) {
        hub.maxHumans -= hub.maxHumans / 2;
        hub.maxVehicles = 0;
    } else if (stars == 4) {
        hub.maxHumans = 0;
    }
    AudioManager::inst->PoliceTalk(stars - 1);
    // Kills don't carry over: at two stars it takes two new ones to reach the third.
    curKill = 0;
}

void PoliceManager::MinusStar(int count, bool talk) {
    curKill = 0;
    if (stars == 0) return;
    for (; count > 0 && stars > 0; --count) UIStars[--stars]->CrossFade("MinusStar", 0.0f);
    ApplyLevel();

    GameManager& hub = *GameManager::instance;
    if (stars > 0) {
        hub.maxHumans += startMaxHum / (stars == 1 ? 2 : 4);
        if (stars < 3) hub.maxVehicles += startMaxVeh / 2;
        // Must follow ApplyLevel, which has just set one officer for this level.
        if (stars == 1) maxPolice = kOfficersAtLastStar;
        return;
    }
    // The halves and quarters are whole numbers and may lose a remainder, so the saved caps are
    // put back exactly.
    hub.maxHumans = startMaxHum;
    hub.maxVehicles = startMaxVeh;
    AudioManager::inst->SirenSound(false);
    inSightEvent(nullptr);
    if (talk) AudioManager::inst->PoliceTalk(kSuspectLostCall);
}

void PoliceManager::Killing(int value) {
    curKill += value;
    killing = true;
}

void PoliceManager::OnFrame() {
    if (stars > 0) Decay();
    // Stars still fall while canStars is off, but none can be gained here.
    if (!canStars) return;

    const Level& level = kLevels[stars];
    const bool wasWanted = stars > 0;
    if (level.killsForNext > 0 && curKill >= level.killsForNext) PlusStar(1);
    // A kill or a sighting refills the timer, so a star falls only after an unbroken quiet spell.
    if (wasWanted && (std::exchange(killing, false) || vision)) t = level.memory;
}

void PoliceManager::Decay() {
    allVis.clear();
    // Officers add their answers during this call, so the list is complete on the next line.
    inSightEvent(&allVis);
    vision = std::ranges::count(allVis, true) > 0;
    if (vision) return;
    if (t <= 0.0f) {
        // The next star starts with its own memory: from four stars, staying unseen takes 10, 10,
        // 10 and 15 seconds, about 45 in all.
        MinusStar(1, true);
    } else {
        t -= Time::Delta();
    }
}

}  // namespace Corvid
