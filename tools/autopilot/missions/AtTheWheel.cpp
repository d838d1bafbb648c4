/*
 * Plays each vehicle mission through by giving a Chauffeur one leg after another. A walkthrough
 * waits out the staging with Begin, finds what it needs among the director's missionObjects with
 * Nearest, and then drives. `until` decides when a leg breaks off: it is changed for a single leg,
 * such as until the trailer is hooked on or an enemy comes in sight, and usually set back to
 * IsMissionDecided afterwards. The predicates at the end only read the state of play.
 */
#include "autopilot/missions/AtTheWheel.h"

#include "autopilot/missions/Walkthroughs.h"
#include "autopilot/vehicles/Chauffeur.h"
#include "autopilot/vehicles/Helm.h"
#include "autopilot/vehicles/RoadRoute.h"
#include "content/city/Places.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/player/Controls.h"
#include "core/weapons/Weapon.h"
#include "missions/arena/ArenaProps.h"
#include "missions/battles/AITank.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/races/Checkpoints.h"
#include "missions/theft/TheftProps.h"
#include "missions/trailer/TrailerProps.h"
#include "platform/input/Input.h"
#include "platform/scene/Find.h"
#include "population/people/MissionEnemy.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/craft/CraftControls.h"
#include "vehicles/craft/Tank.h"

namespace Corvid {
namespace {

// Seconds.
constexpr float kStagingTime = 3.0f;  ///< For the fades, between which the mission is set up.
constexpr float kWindUpTime = 5.0f;
constexpr float kChargeTime = 4.0f;
constexpr float kReplanTime = 2.0f;
constexpr float kGlanceTime = 0.25f;
constexpr float kAdvanceTime = 20.0f;
constexpr float kBattleTime = 300.0f;
constexpr float kChaseTime = 120.0f;

// Metres.
constexpr float kCutOff = 9.0f;  ///< Ahead of a moving car.
constexpr float kChaseLead = 60.0f;
constexpr float kInLane = 1.4f;
constexpr float kLaneWidth = 3.4f;
constexpr float kCarLength = 5.0f;
constexpr float kDepotExit = 20.0f;
constexpr float kGunRange = 55.0f;

// Metres a second.
constexpr float kGarageSpeed = 6.0f;
constexpr float kTowingSpeed = 16.0f;
constexpr float kRammingSpeed = 20.0f;

constexpr int kMostTries = 12;

RepeatMissionManager& Director() {
    return *RepeatMissionManager::inst;
}

Vec3 Here() {
    return GameManager::instance->player->Position();
}

/// Waits for the picture to come back.
Chauffeur Begin(Autopilot& pilot) {
    pilot.Wait(kStagingTime);
    Chauffeur chauffeur(pilot);
    chauffeur.until = IsMissionDecided;
    return chauffeur;
}

// Looks only at active mission objects, and gives null when none suits. Callers that use the
// result at once count on the mission having made one.
template <class T>
T* Nearest(const std::function<bool(T&)>& suits = {}) {
    T* nearest = nullptr;
    for (const auto& object : Director().missionObjects) {
        T* candidate = object && object->IsActive() ? object->Get<T>() : nullptr;
        if (!candidate || (suits && !suits(*candidate))) continue;
        if (!nearest || Distance(object->Position(), Here()) < Distance(nearest->Self().Position(), Here()))
            nearest = candidate;
    }
    return nearest;
}

bool IsAlive(Component& person) {
    return !person.Self().Need<StatesManager>().states.isDead;
}

bool IsAhead(const Component* thing, float within) {
    const Object* vehicle = Chauffeur::Vehicle();
    return vehicle && thing && Distance(Here(), thing->Self().Position()) < within &&
           std::abs(BearingOf(*vehicle, thing->Self().Position())) < 35.0f;
}

void Tour(Autopilot& pilot, const Refs<Object>& points, bool (Chauffeur::*pass)(Vec3)) {
    Chauffeur chauffeur = Begin(pilot);
    for (const auto& point : points) {
        pilot.Until([&] { return point->IsActive() || IsMissionDecided(); }, kWindUpTime);
        // A point that goes inactive is taken as passed, so that, and not the distance, ends the
        // leg.
        chauffeur.until = [&] { return !point->IsActive(); };
        (chauffeur.*pass)(point->Position());
    }
    pilot.Until(IsMissionDecided, kWindUpTime);
}

Object& OwnCar() {
    // The car to be stolen carries a CarSafe, so the nearest one without it is taken as his own.
    return Nearest<AIVehicle>([](AIVehicle& car) { return !car.Self().Get<CarSafe>(); })->Self();
}

void Deliver(Chauffeur& chauffeur) {
    const auto& garage = Content::City::Places::Get().theftGarage;
    chauffeur.ParkAt(Director().garage->WorldPose());
    chauffeur.topSpeed = kGarageSpeed;
    chauffeur.Follow({garage.inside.pose.position});
}

/// Overtakes `quarry` and stops in its lane. False when he has not got ahead of it in time.
bool CutOff(Autopilot& pilot, const Ref<Object>& quarry) {
    // A Chauffeur of its own, so that the caller's `until` and `patience` stay as they were.
    Chauffeur chauffeur(pilot);
    // Where he is in the quarry's own space, z ahead and x to the side: z 12 and x 0.5 is ahead in
    // its lane, z 12 and x 3 is beside that lane.
    const auto lead = [&] { return quarry->ToLocal(Here()); };
    const auto ahead = [&] { return lead().z > kCutOff && lead().z < kChaseLead && std::abs(lead().x) < kInLane; };
    const auto closeBy = [&] {
        return lead().Length() < kChaseLead / 3.0f && Angle(quarry->Forward(), Chauffeur::Vehicle()->Forward()) < 25.0f;
    };
    // ahead() reads the quarry, so it must come after the test that the quarry still exists.
    chauffeur.until = [&] { return IsMissionDecided() || !quarry || !Chauffeur::Vehicle() || ahead(); };
    for (const float end = Time::Now() + kChaseTime; Time::Now() < end && !chauffeur.until();) {
        if (closeBy()) {
            // Out into the other lane, and back in once he is past.
            const float lane = lead().z < kCarLength ? -kLaneWidth : 0.0f;
            // The points below are fixed to the quarry, which drives on, so a route is soon out of
            // date and gets little time.
            chauffeur.patience = kGlanceTime;
            // From 10 m behind, the first point is 1 m behind the quarry and the second 60 m
            // ahead, both in the other lane. From 7 m ahead they are at 16 m and 60 m in its own
            // lane.
            chauffeur.Follow(
                {quarry->ToWorld({lane, 0.0f, lead().z + kCutOff}), quarry->ToWorld({lane, 0.0f, kChaseLead})});
        } else {
            chauffeur.patience = kReplanTime;
            // A way of no length takes no time.
            if (chauffeur.DriveThrough({quarry->ToWorld(kForward * kCutOff)})) pilot.Frame();
        }
    }
    // The old condition is already true once he is ahead, so it has to go before Stop is called.
    chauffeur.until = IsMissionDecided;
    chauffeur.patience = kWindUpTime;
    // The loop also ends when time runs out, so the lead is checked again before he stops.
    return quarry && ahead() && chauffeur.Stop();
}

}  // namespace

void WinCarRace(Autopilot& pilot) {
    std::vector<Vec3> lap;
    for (const auto& point : Director().missions_CarPoints.front().carpoints_points) lap.push_back(point->Position());
    Begin(pilot).DriveThrough(lap);
    pilot.Until(IsMissionDecided, kWindUpTime);
}

void WinBoatRace(Autopilot& pilot) {
    Tour(pilot, Director().missions_Boat.front().boat_points, &Chauffeur::SailThrough);
}

void WinFlight(Autopilot& pilot) {
    Tour(pilot, Director().missions_HeliPoints.front().helic_points, &Chauffeur::FlyThrough);
}

void WinGuardedTheft(Autopilot& pilot) {
    Chauffeur chauffeur = Begin(pilot);
    const Ref<Object> car = Nearest<CarSafe>()->Self();
    if (!chauffeur.GetIn(OwnCar())) return;
    // Parks 12 m to the side of the guarded car and 25 m ahead of it, and goes on from there on
    // foot.
    chauffeur.DriveTo(car->ToWorld({-12.0f, 0.0f, 25.0f}));
    chauffeur.GetOut();

    pilot.Equip(WeaponId::kPistol);
    for (int tries = 0; tries < kMostTries && !IsMissionDecided(); ++tries) {
        // Each try goes for the guard nearest at that moment; with none left, the remaining tries
        // do nothing.
        if (auto* guard = Nearest<MissionEnemy>(IsAlive)) pilot.ShootDown(guard->Self().Need<StatesManager>());
    }
    const Ref<CarKey> key = Nearest<CarKey>();
    if (key) pilot.WalkTo(key->Self().Position(), {.until = [&] { return !key; }});
    if (!IsMissionDecided() && chauffeur.GetIn(*car)) Deliver(chauffeur);
}

void WinRoadTheft(Autopilot& pilot) {
    Chauffeur chauffeur = Begin(pilot);
    const Ref<Object> quarry = Nearest<CarSafe>()->Self(), own = OwnCar();
    const auto stopped = [&] { return IsMissionDecided() || std::abs(ForwardSpeed(*quarry)) < 0.5f; };
    for (int tries = 0; tries < kMostTries && !IsMissionDecided(); ++tries) {
        // After a failed try he may be on foot, and then needs his own car to give chase again.
        // Without it he gives up.
        if (!Chauffeur::Vehicle() && !(own && chauffeur.GetIn(*own))) return;
        if (!CutOff(pilot, quarry) || !pilot.Until(stopped, kWindUpTime) || IsMissionDecided()) continue;
        if (chauffeur.GetOut() && chauffeur.GetIn(*quarry)) return Deliver(chauffeur);
    }
}

void WinHaulage(Autopilot& pilot) {
    Chauffeur chauffeur = Begin(pilot);
    const Ref<Object> pickup = Nearest<StopPlaceTrailer>()->Self();
    if (!chauffeur.GetIn(Nearest<AIVehicle>()->Self())) return;
    // The pickup place going away is the sign that the trailer is hooked on; if it is still there
    // after the stop, he gives up.
    chauffeur.until = [&] { return !pickup || IsMissionDecided(); };
    chauffeur.BackUpTo(pickup->Position());
    chauffeur.until = IsMissionDecided;
    chauffeur.Stop();
    if (pickup || IsMissionDecided()) return;

    chauffeur.topSpeed = kTowingSpeed;
    // Out by the far gate, since the rig cannot turn in the yard.
    chauffeur.Follow({Content::City::Places::Get().truck.ToOuter(kForward * kDepotExit)});
    // The same type marks both places; the pickup is gone by now, so the nearest one is the bay.
    const Pose bay = Nearest<StopPlaceTrailer>()->Self().WorldPose();
    // A little beyond the bay's middle, since stopping short would leave its front box uncovered.
    chauffeur.ParkAt(bay * At(kForward));
    pilot.Wait(2.0f);
}

void WinTankBattle(Autopilot& pilot) {
    Chauffeur chauffeur = Begin(pilot);
    chauffeur.patience = kAdvanceTime;
    const auto inSight = [](AITank& enemy) {
        return Distance(enemy.Self().Position(), Here()) < kGunRange && Chauffeur::Vehicle() &&
               CanShell(Chauffeur::Vehicle()->Need<Tank>(), enemy.Self());
    };
    for (const float end = Time::Now() + kBattleTime; Time::Now() < end && Nearest<AITank>() && !IsMissionDecided();
         pilot.Frame()) {
        chauffeur.until = [&] { return IsMissionDecided() || Nearest<AITank>(inSight); };
        // The loop's condition has found a tank with no frame in between, so this cannot be null.
        chauffeur.Follow(OpenRoute(Here(), Nearest<AITank>()->Self().Position()));
        chauffeur.until = IsMissionDecided;
        chauffeur.Stop();
        // Looked up again, since the enemy that made him stop may have gone out of sight
        // meanwhile.
        if (const AITank* target = Nearest<AITank>(inSight)) chauffeur.Shell(target->Self());
    }
    pilot.Until(IsMissionDecided, kWindUpTime);
}

void WinArena(Autopilot& pilot) {
    Chauffeur chauffeur = Begin(pilot);
    chauffeur.topSpeed = kRammingSpeed;
    for (int charge = 0; Chauffeur::Vehicle() && !IsMissionDecided(); ++charge) {
        const Component* target = Nearest<CarHeal>();
        // Even charges go for people and odd ones for cars, so that neither kind takes up all of
        // them. A CarHeal comes before both.
        if (!target) target = charge % 2 ? static_cast<Component*>(Nearest<ArenaCar>()) : Nearest<ArenaPeople>(IsAlive);
        if (target) chauffeur.Ram(target->Self(), kChargeTime);
        // Lets time pass even when there is no target, or the loop would spin without end.
        pilot.Frame();
    }
}

bool IsNearingARing() {
    return std::ranges::any_of(FindAllByType<Checkpoint>(),
                               [](const Checkpoint* ring) { return ring->IsLive() && IsAhead(ring, 30.0f); });
}

bool IsFiring() {
    return Input::Held(Controls::kFire) || Input::Held(Controls::kTankFire);
}

bool IsOnTheQuarrysTail() {
    return IsAhead(Nearest<CarSafe>(), 25.0f);
}

bool IsTurningTheRig() {
    const Object* trailer = Chauffeur::Vehicle() ? Chauffeur::Vehicle()->Find(StopPlaceTrailer::kTrailerName) : nullptr;
    return trailer && Angle(trailer->Forward(), Chauffeur::Vehicle()->Forward()) > 30.0f;
}

bool IsAboutToRam() {
    return IsAhead(Nearest<ArenaCar>(), 9.0f);
}

}  // namespace Corvid
