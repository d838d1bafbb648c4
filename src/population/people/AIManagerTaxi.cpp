/*
 * Takes a passenger through a taxi ride: walking to the rear door, getting in, sitting, getting
 * out and leaving. TaxiComponent binds him to the car, and StepTaxi then advances taxiStat, mostly
 * when the current move has played out. PlayTaxiMove starts each animated stage, and the player
 * gets control of the car back once the passenger is seated, or when the ride is given up.
 */
#include "core/character/StatesManager.h"
#include "platform/audio/AudioSource.h"
#include "population/people/AIManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/car/CarPhysics.h"
#include "vehicles/entry/CarComponents.h"
#include "vehicles/entry/SeatMoves.h"

namespace Corvid {
namespace {

constexpr int kRearSeat = 2;
constexpr float kTurnIntoSeat = 500.0f;  ///< Degrees a second.

/// Seconds. The driver is held while he waits, so a passenger whose way is blocked must not try for ever.
constexpr float kLongestWalk = 4.0f;

}  // namespace

void AIManager::TaxiComponent(Object& car) {
    carComponents = car.Root().Get<CarComponents>();
    // Without car parts nothing is changed, and onTaxi stays as it was.
    if (!carComponents) return;
    m_carControl = car.Root().Get<CarPhysics>();
    door = carComponents->doors.at(kRearSeat).door;
    handle = carComponents->doors.at(kRearSeat).exit;
    sitPoint = carComponents->sitPoint.at(kRearSeat);
    onTaxi = true;
    // WatchFromSeat uses the same counter, so an old value could cut the walk short.
    ts = 0.0f;
}

void AIManager::StepTaxi() {
    // The car may be gone or switched off at any stage, and he must then be freed from it.
    if (!carComponents || !carComponents->Self().IsActive()) {
        LeaveTaxi();
        return;
    }
    const float t = states->anim->NormalizedTime(kDrivingLayer);
    const bool done = t >= 1.0f;
    switch (taxiStat) {
        case AITaxi::ToCar: WalkToTaxi(); break;
        case AITaxi::Idle:
            if (Glide(Self(), *handle)) PlayTaxiMove(AITaxi::OpenDoor);
            break;
        case AITaxi::OpenDoor:
            if (t > 0.6f) Swing(*door, -kDoorOpenYaw, kDoorPullTurn);
            if (done) PlayTaxiMove(AITaxi::inCar);
            break;
        case AITaxi::inCar:
            t > 0.3f ? void(Glide(Self(), *sitPoint)) : Swing(Self(), 0.0f, kTurnIntoSeat);
            if (done) PlayTaxiMove(AITaxi::RollDoor);
            break;
        case AITaxi::RollDoor:
            if (t > 0.5f) Swing(*door, 0.0f);
            if (done) PlayTaxiMove(AITaxi::Sit);
            break;
        case AITaxi::Sit:
            // He stays seated until getOut is set from elsewhere.
            if (done && getOut) PlayTaxiMove(AITaxi::OutCar);
            break;
        case AITaxi::OutCar:
            if (t > 0.1f) t > 0.3f ? void(Glide(Self(), *handle)) : Swing(*door, -kDoorOpenYaw);
            if (done) PlayTaxiMove(AITaxi::CloseDoor);
            break;
        case AITaxi::CloseDoor:
            if (t > 0.2f) Swing(*door, 0.0f);
            if (t > 0.5f) LeaveTaxi();
            break;
        case AITaxi::Dead: break;
    }
}

void AIManager::WalkToTaxi() {
    const Vec3 way = handle->Position() - Self().Position();
    states->inp.moveAmount = 1.0f;
    states->inp.moveDirection = states->inp.rotateDirection = way.Normalized();
    states->AITick(Time::Delta());
    // Keeps Reaction from starting, so a shot nearby doesn't send him running from the taxi.
    fear = true;
    ts += Time::Delta();
    // The walk ends within one metre of the door or after four seconds. Either way the Idle stage
    // glides him the rest of the way.
    if (way.LengthSquared() >= 1.0f && ts < kLongestWalk) return;
    taxiStat = AITaxi::Idle;
    Self().SetParent(sitPoint.Get());
    ComponentsStatus(false);
}

void AIManager::PlayTaxiMove(AITaxi stage) {
    taxiStat = stage;
    states->anim->SetBool("PasTaxi", true);
    // The animator gets the stage's number less one, so changing the order of AITaxi would play
    // the wrong moves.
    PlaySeatMove(*states->anim, "PasStatus", static_cast<float>(static_cast<int>(stage) - 1), "Passenger");
    if (stage == AITaxi::OpenDoor || stage == AITaxi::OutCar) carComponents->openDoor->Play();
    if (stage == AITaxi::Sit) carComponents->closeDoor->Play();
    if (stage != AITaxi::RollDoor) return;
    // The glide may end short of the seat, so he is placed on it exactly before the car can drive
    // off.
    Self().PlaceAt(*sitPoint);
    HandTaxiBack();
}

/// Only to a player who still sits in it: an empty car must not answer his keys.
void AIManager::HandTaxiBack() const {
    if (m_carControl && m_carControl == CarPhysics::activePlayerVehicle) m_carControl->SetCanControl(true);
}

void AIManager::LeaveTaxi() {
    if (carComponents) {
        door->SetLocalRotation({});
        carComponents->closeDoor->Play();
    }
    LeaveVehicle();
    // Needed when the ride ends before RollDoor, where control would otherwise have been returned.
    HandTaxiBack();
    // The next ride has to begin with the walk.
    taxiStat = AITaxi::ToCar;
    ChangeAIState(AIStates::walkAway);
}

}  // namespace Corvid
