/*
 * Wins the shooting missions, which are played on foot. Each walkthrough first gets a weapon into
 * his hands and then loops until the mission is decided or kPatience has run out. The range,
 * sniper and rocket missions share PickOff and differ in the weapon, the kind of target, the test
 * for an open shot and the point aimed at; the two battles take turns between fighting and
 * Restock. Targets are looked up afresh on each pass and held as a Ref, since they can vanish
 * while frames go by.
 */
#include "autopilot/missions/Gunfights.h"

#include "autopilot/missions/Walkthroughs.h"
#include "content/city/Places.h"
#include "content/weapons/Projectiles.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/pickups/Item.h"
#include "core/player/Controls.h"
#include "core/progress/PlayerManager.h"
#include "core/projectiles/Bullet.h"
#include "missions/battles/Helicopter.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/shooting/GangActors.h"
#include "missions/shooting/TargetAI.h"
#include "missions/shooting/WaveTargets.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Corvid {
namespace {

// Seconds.
constexpr float kPatience = 300.0f;
constexpr float kReactionTime = 0.7f;
constexpr float kTimeForOneTarget = 4.0f;
constexpr float kStrafeTime = 7.0f;

// Metres.
constexpr float kChest = 1.2f;
constexpr float kSniperReach = 58.0f;
constexpr float kRocketReach = 45.0f;
constexpr float kClearOfBlast = 7.5f;
constexpr float kStrafeReach = 7.0f;
constexpr float kFetchReach = 25.0f;

Vec3 Feet() {
    return PlayerStates().Self().Position();
}

bool IsInView(Vec3 point) {
    const Vec3 eye = Feet() + kUp * 1.6f;
    // The ray stops 0.7 m short, so scenery right beside the target does not hide it.
    return !Physics::Raycast(eye, point - eye, Distance(eye, point) - 0.7f, MaskOf(Layer::kScenery));
}

/// What the mission has made that is a T and passes `wanted`, oldest first.
template <class T>
Refs<T> MissionParts(const std::function<bool(const T&)>& wanted) {
    Refs<T> parts;
    for (const auto& object : RepeatMissionManager::inst->missionObjects) {
        for (T* part : object ? object->GetAllInChildren<T>() : std::vector<T*>{}) {
            if (wanted(*part)) parts.emplace_back(part);
        }
    }
    return parts;
}

template <class T>
Ref<T> NearestOf(const Refs<T>& parts) {
    // std::ranges::min must not be given an empty range.
    if (parts.empty()) return {};
    return std::ranges::min(parts, {}, [](const Ref<T>& part) { return Distance(part->Self().Position(), Feet()); });
}

void TakeLentWeapon(Autopilot& pilot, int weaponId) {
    // The mission opens the weapon menu itself when it lends a weapon, and this button shows that
    // it has.
    pilot.Until([] { return Thumbs::Reachable("Pistols") != nullptr; }, 10.0f);
    pilot.Equip(weaponId);
}

void TakeOwnGun(Autopilot& pilot) {
    pilot.Until([] { return RepeatMissionManager::inst->second; }, 5.0f);
    // Takes up each gun he has in turn, and so ends with the last one that could be equipped.
    for (const UIWeapon& slot : PlayerManager::inst->weapons) {
        if (slot.have) pilot.Equip(slot.ID);
    }
}

/// Stands and shoots at one T after the other, for as long as it is `open` to a shot at `aim`.
template <class T>
void PickOff(Autopilot& pilot, const std::function<bool(const T&)>& open, Vec3 (*aim)(const T&)) {
    const float deadline = Time::Now() + kPatience;
    while (!IsMissionDecided() && Time::Now() < deadline) {
        const Refs<T> targets = MissionParts<T>(open);
        // Some wait is needed even with no target, or the loop would spin without a frame passing.
        pilot.Wait(targets.empty() ? 0.1f : kReactionTime);
        if (targets.empty()) continue;
        const Ref<T> target = targets.front();
        // The target can go while he waits or shoots, so `!target` is tested before `open` reads
        // it.
        pilot.ShootAt([&] { return aim(*target); }, [&] { return !target || !open(*target); }, kTimeForOneTarget);
    }
}

Vec3 Bullseye(const TargetAI& target) {
    return target.Self().Need<Collider>().WorldBounds().Centre();
}

/// A little ahead of him, since the crosshair trails.
Vec3 ChestOf(const AIMovepoint& walker) {
    constexpr float kLead = 0.07f;  ///< Seconds.
    return walker.Self().Position() + kUp * kChest + walker.Self().Need<Body>().Velocity() * kLead;
}

/// The road where the car will be when a rocket gets there.
Vec3 RoadAheadOf(const CarRPGMove& car) {
    const Vec3 position = car.Self().Position();
    // Reckoned from where the car is now: 40 m at a rocket speed of 20 m a second is 2 s, so a car
    // doing 5 m a second is led by 10 m.
    const float flight = Distance(position, Feet()) / Content::RocketAsset()->velocity;
    return position + car.Self().Need<Body>().Velocity() * flight + kUp * 0.5f;
}

/// Of those on foot, the nearest that he can see, or else the nearest.
Ref<Bandit> NextBandit() {
    const Refs<Bandit> all = MissionParts<Bandit>([](const Bandit& bandit) { return !bandit.Self().Parent(); });
    Refs<Bandit> seen = all;
    std::erase_if(seen, [](const auto& bandit) { return !IsInView(bandit->Self().Position() + kUp * kChest); });
    return NearestOf(seen.empty() ? all : seen);
}

/// Rounds when he has none, and otherwise what he is short of if it lies near.
Ref<Item> NeededSupply() {
    const StatesManager& player = PlayerStates();
    const RuntimeWeapon& gun = *player.curWeapon;
    return NearestOf(MissionParts<Item>([&](const Item& item) {
        // Ammo counts only for the gun in hand, only when it is out of rounds, and at any
        // distance, since this returns before the reach is tested.
        if (item.item == Items::ammo) return gun.Rounds() == 0 && item.weapon->id == gun.w_actual->id;
        // What is neither ammo nor health is judged as armour, and wanted only when he has none.
        const bool needed = item.item == Items::health ? player.curHealth < player.maxHealth / 2 : player.curArmor == 0;
        return needed && Distance(item.Self().Position(), Feet()) < kFetchReach;
    }));
}

void Restock(Autopilot& pilot) {
    const Ref<Item> supply = NeededSupply();
    if (!supply || IsMissionDecided()) return;
    pilot.thumbs.ReleaseAll();
    pilot.WalkTo(supply->Self().Position(), {.seconds = 10.0f, .until = [&] { return !supply || IsMissionDecided(); }});
}

void RunFrom(Autopilot& pilot, Vec3 blast, Vec3 home) {
    const Vec3 away = (Feet() - blast).Flat();
    pilot.thumbs.Release(Controls::kZoom);
    pilot.thumbs.Release(Controls::kFire);
    pilot.thumbs.Hold(Controls::kRun);
    // Almost on the centre of the blast there is no clear direction away from it, so within 1 m he
    // runs for home.
    pilot.StepTowards(Feet() + (away.Length() > 1.0f ? away : home - Feet()));
}

/// One frame of the fight: out of a rocket's ring, or else from side to side while he fires.
void DuelWithGunships(Autopilot& pilot, const Pose& home) {
    const Refs<Helicopter> gunships =
        MissionParts<Helicopter>([](const Helicopter& h) { return h.canHit && !h.death; });
    for (const auto& gunship : gunships) {
        const Object* ring = gunship->ImpactMarker();
        if (ring && Distance(ring->Position(), Feet()) < kClearOfBlast)
            return RunFrom(pilot, ring->Position(), home.position);
    }
    // RunFrom may have left the run button held in an earlier frame.
    pilot.thumbs.Release(Controls::kRun);
    // A round takes 14 s: at 5 s he goes right, at 9 s left. Both points are set out from home, so
    // he does not drift away.
    const float side = std::fmod(Time::Now(), 2.0f * kStrafeTime) < kStrafeTime ? 1.0f : -1.0f;
    pilot.StepTowards(home.ToOuter(kRight * (side * kStrafeReach)));
    if (!gunships.empty() && IsInView(gunships.front()->Self().Position()))
        return pilot.Attack(gunships.front()->Self().Position());
    pilot.thumbs.Release(Controls::kFire);
}

}  // namespace

void WinRange(Autopilot& pilot) {
    const RepeatMissionManager& director = *RepeatMissionManager::inst;
    TakeLentWeapon(pilot, director.missions_Range.at(director.currentMission.missionID).weaponID);
    PickOff<TargetAI>(
        pilot, [](const TargetAI& target) { return target.Self().Need<Collider>().IsLive(); }, Bullseye);
}

void WinSniper(Autopilot& pilot) {
    TakeLentWeapon(pilot, WeaponId::kSniper);
    PickOff<AIMovepoint>(
        pilot,
        [](const AIMovepoint& walker) {
            return Distance(ChestOf(walker), Feet()) < kSniperReach && IsInView(ChestOf(walker));
        },
        ChestOf);
}

void WinRocket(Autopilot& pilot) {
    TakeLentWeapon(pilot, WeaponId::kRpg);
    const auto open = [](const CarRPGMove& car) {
        // A car still out of reach is open once the road ahead of it is within reach and in view.
        return Distance(RoadAheadOf(car), Feet()) < kRocketReach && IsInView(RoadAheadOf(car));
    };
    PickOff<CarRPGMove>(pilot, open, RoadAheadOf);
}

void WinGangFight(Autopilot& pilot) {
    constexpr float kEngageWithin = 24.0f;  ///< Metres.
    TakeOwnGun(pilot);
    // The nearest bandit's place when one was last found out of range. One within a metre of it on
    // the next such pass is taken to be standing still, and is walked up to; one who has moved
    // farther is left to come.
    Vec3 lastSeen;
    const float deadline = Time::Now() + kPatience;
    while (!IsMissionDecided() && Time::Now() < deadline) {
        pilot.Wait(kReactionTime);
        const Ref<Bandit> enemy = NextBandit();
        if (enemy && Distance(enemy->Self().Position(), Feet()) < kEngageWithin) {
            // Four seconds at most, so that a nearer bandit can take this one's place.
            pilot.ShootDown(enemy->Self().Need<StatesManager>(), kTimeForOneTarget);
        } else if (enemy &&
                   Distance(std::exchange(lastSeen, enemy->Self().Position()), enemy->Self().Position()) < 1.0f) {
            // He waits for those who are coming, and goes after those who are not.
            pilot.WalkTo(enemy->Self().Position(), {.within = kEngageWithin - 2.0f, .seconds = 3.0f});
        }
        // Asked after the fight, when the enemy may be gone. While one is near, he looks for
        // supplies only below half health.
        const bool lull = !enemy || Distance(enemy->Self().Position(), Feet()) > kEngageWithin;
        if (lull || PlayerStates().curHealth < PlayerStates().maxHealth / 2) Restock(pilot);
    }
}

void WinGunshipBattle(Autopilot& pilot) {
    TakeOwnGun(pilot);
    const Pose home = Content::City::Places::Get().gunshipGround.player;
    const float deadline = Time::Now() + kPatience;
    while (!IsMissionDecided() && Time::Now() < deadline) {
        // Fights in turns of one second, so that supplies are looked for in between.
        pilot.Until(IsMissionDecided, 1.0f, [&] { DuelWithGunships(pilot, home); });
        Restock(pilot);
    }
}

}  // namespace Corvid
