/*
 * Decides when a spawned person, vehicle or piece of debris leaves the world, and keeps the live
 * counts in step with that. OnFrame does nothing until `wait` is set; then it sends an object
 * back, moves it ahead of the player or leaves it alone. The ways out end in Leave, which lowers
 * the count and then pools or destroys the object, except that Pooling destroys an arena fighter
 * directly and leaves the count to OnDestroy. Vehicles go through ReturnWithOccupants, so that the
 * people inside are dealt with first.
 */
#include "population/pools/DestroyGameObject.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/render/MeshRenderer.h"
#include "population/people/AIManager.h"
#include "population/people/MissionEnemy.h"
#include "population/police/PoliceManager.h"
#include "population/pools/CreateAI.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/entry/BikeComponents.h"
#include "vehicles/entry/CarComponents.h"

namespace Corvid {
namespace {

constexpr float kGrace = 1.0f;         ///< Seconds.
constexpr float kRadiusEasing = 0.5f;  ///< The share of the way from a chasing car's radius to the usual, in a second.
constexpr int kPoliceVehiclePools = static_cast<int>(PoolObjs::vehicles);

int* LiveCount(Census census) {
    switch (census) {
        case Census::Humans: return &GameManager::instance->currentHumans;
        case Census::Vehicles: return &GameManager::instance->currentVehicles;
        case Census::Police: return &PoliceManager::inst->curPolice;
        case Census::PoliceCars: return &PoliceManager::inst->curPoliceCars;
        case Census::None: break;
    }
    // Null stands for "not counted", and both callers test for it.
    return nullptr;
}

Refs<Object> SeatsOf(const Object& vehicle) {
    if (const auto* car = vehicle.Get<CarComponents>()) return car->sitPoint;
    // A bike has one seat, so 0 is the only valid seat number for it.
    if (const auto* bike = vehicle.Get<BikeComponents>()) return {bike->sitPoint};
    return {};
}

}  // namespace

void PutOnSeat(Object& person, const Object& vehicle, int sit) {
    person.AttachTo(*SeatsOf(vehicle).at(sit));
}

std::vector<Object*> OccupantsOf(const Object& vehicle) {
    // The occupants are gathered into a list of their own, so a caller may detach them while
    // walking through it.
    std::vector<Object*> occupants;
    for (const auto& seat : SeatsOf(vehicle)) {
        for (Object* child : seat->Children()) {
            if (child->Get<StatesManager>()) occupants.push_back(child);
        }
    }
    return occupants;
}

void DestroyGameObject::Init() {
    // Pooling calls this as well as OnCreate, so the work is done once, whichever comes first.
    if (std::exchange(init, true)) return;
    aim = Self().Get<AIManager>();
    aiv = Self().Get<AIVehicle>();
    dis = Square(clearDistance);
    if (!myBody) myBody = Self().GetInChildren<MeshRenderer>();
}

void DestroyGameObject::OnEnable() {
    Start(Wait(), "Wait");
}

void DestroyGameObject::OnDestroy() {
    Uncount();
    // The pool itself may already be gone when this object is destroyed.
    if (PoolerForAI::instance) PoolerForAI::instance->Forget(Self());
}

void DestroyGameObject::RestartWait() {
    // A wait still running from before would otherwise set `wait` ahead of the full second.
    StopRoutines("Wait");
    wait = false;
    OnEnable();
}

Routine DestroyGameObject::Wait() {
    co_await GameSeconds(kGrace);
    wait = true;
}

void DestroyGameObject::Count(Census census) {
    // An object stands in one count at a time: going from Humans to Police lowers the first and
    // raises the second.
    Uncount();
    counted = census;
    if (int* count = LiveCount(counted)) ++*count;
}

void DestroyGameObject::Uncount() {
    // `counted` is cleared as it is read, so Leave, OnDestroy and LeavePoliceQuota can all call
    // this and the count falls once.
    if (int* count = LiveCount(std::exchange(counted, Census::None))) --*count;
}

bool DestroyGameObject::IsSeen() const {
    // Without a renderer the object passes for unseen, and distance alone decides.
    return myBody && myBody->IsSeen();
}

bool DestroyGameObject::IsFar(float squaredRadius) const {
    return SquaredDistanceToPlayer(Self().Position()) > squaredRadius && !IsSeen();
}

bool DestroyGameObject::IsLeaving() const {
    return aim && (aim->states->states.isDead || aim->aiState == AIStates::walkAway);
}

void DestroyGameObject::OnFrame() {
    // The order of the cases matters. The dead and those walking away go as soon as they are
    // unseen, at any distance. A police vehicle in a chase has its own radius. MoveAhead acts as
    // well as answers, so it must come after IsFar.
    if (!wait || !GameManager::instance->player || IsDoomed()) return;
    if (IsLeaving() && !IsSeen()) {
        Leave();
        if (arena) RepeatMissionManager::inst->GivePeopleToArena();
    } else if (vehicle && aiv->policeAI && PoliceManager::inst->stars > 0) {
        WatchChasingCar();
    } else if ((human || vehicle || wreckage) && IsFar(dis) && !MoveAhead()) {
        ReturnWithOccupants();
    }
}

void DestroyGameObject::WatchChasingCar() {
    if (IsFar(anotherDist)) {
        ReturnWithOccupants();
    } else {
        // Closes a share of the gap each frame. From 25600 (160 m) towards 22500 (150 m), a frame
        // of 0.02 s takes 1% of 3100, which gives 25569.
        anotherDist = Lerp(anotherDist, dis, Time::Delta() * kRadiusEasing);
    }
}

/// Whether it is a calm walker or traffic car, which is kept and put somewhere ahead of the player.
bool DestroyGameObject::MoveAhead() {
    if (destroyObject || PoliceManager::inst->stars > 0) return false;
    if (human && counted == Census::Humans && aim->aiState == AIStates::walk) {
        // The answer is true even if no place was found, so the walker is kept and not pooled.
        CreateAI::inst->ChangeHumanTransorm(Self());
        return true;
    }
    // One that has lost its driver would stand in a lane for good.
    if (counted == Census::Vehicles && !aiv->react && aiv->vehicleStatus == VehicleStatus::AI) {
        // The amount is the health lost: with `health` 100 and `mHealth` 70 it is 30.
        aiv->Repair(aiv->health - aiv->mHealth);
        CreateAI::inst->ChangeVehicleTransform(Self());
        return true;
    }
    return false;
}

void DestroyGameObject::Pooling() {
    Init();
    if (dontPooling) return;
    if (arena) {
        Self().Destroy();
        return;
    }
    if (human || vehicle || wreckage) ReturnWithOccupants();
    if (vehicle) GameManager::instance->getInVehicle->SetActive(false);
}

void DestroyGameObject::ReturnWithOccupants() {
    // Returning the vehicle now would take the player out of the world with it.
    if (GameManager::instance->player->IsWithin(Self())) return;
    for (Object* occupant : OccupantsOf(Self())) {
        // Friends are let out and stay in the world. The others leave before the vehicle, or they
        // would be put away as its children, still counted.
        if (occupant->Need<StatesManager>().fraction == Fraction::Friend) {
            occupant->Need<AIManager>().FastOut();
        } else {
            occupant->Need<DestroyGameObject>().Leave();
        }
    }
    Leave();
}

void DestroyGameObject::Leave() {
    Uncount();
    Unmark(Self());
    dis = Square(clearDistance);
    // An arena fighter is pooled even if destroyObject is set.
    if (wreckage || (destroyObject && !arena)) {
        Self().Destroy();
    } else {
        PoolerForAI::instance->ReturnInPool(HomePool(), Self());
    }
}

// Expects an arena fighter or an object with an AIVehicle or AIManager, as `aim` is read without a
// test. A police vehicle's number is added to the index of `vehicles`: 4 + 2 is 6, which is
// swatVeh.
PoolObjs DestroyGameObject::HomePool() const {
    if (arena) return PoolObjs::arena;
    if (aiv)
        return aiv->policeAI ? static_cast<PoolObjs>(kPoliceVehiclePools + aiv->hashPolVehicle) : PoolObjs::vehicles;
    if (aim->policeAI) return static_cast<PoolObjs>(aim->hashPolice);
    return Self().Get<MissionEnemy>() ? PoolObjs::bandits : PoolObjs::humans;
}

}  // namespace Corvid
