/*
 * Runs a person's time in a car or on a bike, from being put in the seat to standing outside
 * again. CreateSit binds him to a seat and starts the seated pose; WatchFromSeat then sets flags
 * such as shortDistance and fearGetOut, and StepCar or StepBike reads them once the seated move
 * has played out. From there carStat or bikeStat moves on stage by stage, timed by the animation's
 * normalized time, where 1 is the end of a move. The ways out on foot meet in LeaveVehicle, which
 * clears the pose and forgets the vehicle, so anything that needs m_AIVehicle must come before it.
 */
#include "core/character/StatesManager.h"
#include "core/hub/Layer.h"
#include "core/minimap/Minimap.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "population/people/AIManager.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/car/CarPhysics.h"
#include "vehicles/entry/BikeComponents.h"
#include "vehicles/entry/CarComponents.h"
#include "vehicles/entry/SeatMoves.h"

namespace Corvid {
namespace {

// The values of "CarStatus", "BikeStatus" and "PulledStatus".
constexpr float kCarSeated = 4.0f;
constexpr float kOutOnTheLeft = 5.0f;
constexpr float kOutOnTheRight = 11.0f;
constexpr float kCloseFromOutside = 6.0f;
constexpr float kBikeSeated = 2.0f;
constexpr float kOffTheBike = 3.0f;
constexpr float kBeingPulled = 1.0f;
constexpr float kStandingUp = 2.0f;

constexpr float kSightFromCar = 20.0f;  ///< Metres.
constexpr float kSightRay = 50.0f;
constexpr float kClosedInSquared = 350.0f;
constexpr float kCrawlSpeed = 3.0f;  ///< Kilometres an hour.
constexpr float kStuckSpeedSquared = 10.0f;
constexpr float kPatienceWhenStuck = 5.0f;  ///< Seconds.
constexpr float kSafeAfterLeaving = 1.5f;
constexpr float kAbandonedClearDistance = 20.0f;
constexpr float kPulledLift = 0.2f;

}  // namespace

void AIManager::ComponentsStatus(bool active) {
    states->SetOnFoot(active);
    // A partner's despawner is left as it is, in the seat and out of it.
    if (!IsFriend()) dgo->SetEnabled(active);
}

void AIManager::TakeVehicleComponent(Object& other, int sit) {
    // Callers may pass a part of the vehicle, since the lookup starts from its root. A root
    // without CarComponents is taken for a bike and must then have BikeComponents.
    const Object& vehicle = other.Root();
    m_AIVehicle = vehicle.Get<AIVehicle>();
    carComponents = vehicle.Get<CarComponents>();
    gettingOnCar = bool(carComponents);
    gettingOnBike = !gettingOnCar;
    sitNumber = sit;
    if (gettingOnCar) {
        door = carComponents->doors.at(sit).door;
        handle = carComponents->doors.at(sit).exit;
        sitPoint = carComponents->sitPoint.at(sit);
    } else {
        // On a bike the left handle's trigger plays the part of a car's exit point: he glides to
        // it when getting off, and BePulledOut measures from it.
        handle = vehicle.Need<BikeComponents>().leftHandleTrigger;
        sitPoint = vehicle.Need<BikeComponents>().sitPoint;
    }
    ChangeAIState(AIStates::inCar);
}

void AIManager::CreateSit(Object& car, int sit) {
    navAgent->SetEnabled(false);
    ComponentsStatus(false);
    // This sets gettingOnCar, which picks the branch below, and sitPoint, which FastInCar needs
    // next. CreateSit itself doesn't attach him to the seat.
    TakeVehicleComponent(car, sit);
    Animator& anim = *states->anim;
    if (gettingOnCar) {
        anim.SetBool("DriveCar", true);
        PlaySeatMove(anim, "CarStatus", kCarSeated, "Drive Car");
        carStat = AICarStatus::Sit;
    } else {
        anim.SetBool("DriveBike", true);
        PlaySeatMove(anim, "BikeStatus", kBikeSeated, "Drive Bike");
        bikeStat = AIBikeStatus::Sit;
    }
}

void AIManager::FastInCar(Object& car) {
    const auto& parts = car.Root().Need<CarComponents>();
    // Seat 1 is used below, so both lists need two entries; otherwise he stays where he is.
    if (!Self().IsActive() || parts.sitPoint.size() < 2 || parts.doors.size() < 2) return;
    // Left set, this would make DecideToLeaveCar open the door again as soon as he is seated.
    outShooting = false;
    CreateSit(car, 1);
    Self().AttachTo(*sitPoint);
    Unmark(Self());
}

void AIManager::FastOut() {
    const bool seated = states->curState == CharState::car;
    // Must precede LeaveVehicle, which clears m_AIVehicle. A vehicle the player drives is not
    // abandoned.
    if (m_AIVehicle && m_AIVehicle->vehicleStatus != VehicleStatus::Player) AbandonVehicle();
    if (seated && handle) Self().PlaceAt(*handle);
    LeaveVehicle();

    navAgent->SetEnabled(IsFriend());
    if (IsFriend()) {
        ChangeAIState(AIStates::follow);
    } else if (policeAI ? aiState == AIStates::walkAway : aiState != AIStates::shoot) {
        Flee(AwayFrom(pl->Self().Position()));
    } else {
        ChangeAIState(AIStates::shoot);
    }
}

/// Stands him on his feet where he is.
void AIManager::LeaveVehicle() {
    for (const AnimId pose : {AnimId("DriveCar"), AnimId("DriveBike"), AnimId("Pulled"), AnimId("PasTaxi")}) {
        states->anim->SetBool(pose, false);
    }
    StandFree(Self());
    ComponentsStatus(true);
    // The flags outShooting, shortDistance and fearGetOut are left alone, and StepBike still reads
    // fearGetOut after this call.
    gettingOnCar = gettingOnBike = gettingIntoOut = onTaxi = getOut = false;
    carStat = AICarStatus::Idle;
    bikeStat = AIBikeStatus::Idle;
    m_AIVehicle = nullptr;
    // OnCollisionEnter ignores vehicles while this is above zero.
    collTimer = kSafeAfterLeaving;
}

void AIManager::AbandonVehicle() {
    m_AIVehicle->Abandon();
    if (auto* despawner = m_AIVehicle->Self().Get<DestroyGameObject>())
        despawner->dis = Square(kAbandonedClearDistance);
}

void AIManager::WatchFromSeat() {
    AIVehicle& vehicle = *m_AIVehicle;
    // Someone caught halfway out dies with the vehicle, and the death is put down to the player's
    // side.
    if (gettingIntoOut && vehicle.dead) {
        states->DeathInVehicle(Fraction::Friend);
        return;
    }
    if (IsFriend()) return;

    if (policeAI && target) {
        vision = mag < Square(kSightFromCar) &&
                 Physics::Raycast(Self().Position() + heightHead, dir, kSightRay, MaskOf(Layer::kScenery));
        // Coming within about 18.7 metres, the root of 350, only asks the vehicle to stop. He may
        // get out once it has slowed to 3 kilometres an hour, and the request stands even if the
        // distance grows again.
        if (mag < kClosedInSquared) vehicle.stop = true;
        if (vehicle.stop && vehicle.vehicleSpeed <= kCrawlSpeed) shortDistance = true;
    } else if (!policeAI && vehicle.react) {
        const bool stuck = vehicle.Self().Need<Body>().Velocity().LengthSquared() < kStuckSpeedSquared;
        // Time adds up while the speed is under about 3.2 metres a second, the root of 10, and any
        // faster movement starts it again from zero.
        ts = stuck ? ts + Time::Delta() : 0.0f;
        if (ts >= kPatienceWhenStuck) fearGetOut = true;
    }
}

void AIManager::StepCar() {
    const float t = states->anim->NormalizedTime(kDrivingLayer);
    switch (carStat) {
        case AICarStatus::Sit:
            // Nobody decides anything until the seated move has played to its end.
            if (t >= 1.0f) DecideToLeaveCar();
            break;
        case AICarStatus::OutCar: t >= 1.0f ? FinishLeavingCar() : StepOutOfCar(); break;
        case AICarStatus::CloseDoor: CloseCarDoor(t); break;
        case AICarStatus::Pulled:
            if (StepPulled(t)) carStat = AICarStatus::StandUp;
            break;
        case AICarStatus::StandUp:
            if (t > 0.8f) StandUp();
            break;
        case AICarStatus::Dead:
            states->anim->SetBool("DriveCar", false);
            gettingOnCar = false;
            break;
        default: break;
    }
}

void AIManager::DecideToLeaveCar() {
    // A partner leaves for a fight and for no other reason here, and he doesn't abandon the car.
    if (IsFriend()) {
        if (outShooting) OpenCarDoor();
    } else if (getOut) {
        BePulledOut("DriveCar");
        carStat = AICarStatus::Pulled;
    } else if (shortDistance || fearGetOut || outShooting) {
        // A passenger may be left in a car that the player has taken.
        const bool takenOver = m_AIVehicle->vehicleStatus == VehicleStatus::Player;
        // When the car has closed in, seat 0 abandons it and an officer in seat 1 just gets out.
        // With fear or a gunfight and no shortDistance, a person in any seat abandons it.
        if (!takenOver && (sitNumber == 0 || !shortDistance)) AbandonVehicle();
        // From now on WatchFromSeat lets him die with the vehicle.
        gettingIntoOut = true;
        OpenCarDoor();
    }
}

void AIManager::OpenCarDoor() {
    const bool left = carComponents->doors[sitNumber].left;
    PlaySeatMove(*states->anim, "CarStatus", left ? kOutOnTheLeft : kOutOnTheRight, "Drive Car");
    carComponents->openDoor->Play();
    carStat = AICarStatus::OutCar;
}

void AIManager::StepOutOfCar() {
    const float t = states->anim->NormalizedTime(kDrivingLayer);
    Door& own = carComponents->doors[sitNumber];
    // The door swings between 0.1 and 0.3 of the move, and only then does he glide to the exit
    // point, so he doesn't pass through a closed door.
    if (t > 0.3f) {
        own.open = true;
        Glide(Self(), *handle);
    } else if (t > 0.1f) {
        Swing(*door, own.left ? kDoorOpenYaw : -kDoorOpenYaw);
    }
}

/// Those in a hurry leave the door open.
void AIManager::FinishLeavingCar() {
    // An officer from seat 2 or higher fails this test and the next, so he closes the door first
    // and CloseCarDoor sends him to shoot.
    if (!IsFriend() && shortDistance && sitNumber < 2) {
        LeaveVehicle();
        ChangeAIState(AIStates::shoot);
    } else if (!IsFriend() && !shortDistance && fearGetOut) {
        LeaveVehicle();
        Flee(AwayFrom(pl->Self().Position()));
    } else {
        PlaySeatMove(*states->anim, "CarStatus", kCloseFromOutside, "Drive Car");
        carStat = AICarStatus::CloseDoor;
    }
}

void AIManager::CloseCarDoor(float t) {
    if (t <= 0.5f) {
        if (t > 0.2f) Swing(*door, 0.0f);
        return;
    }
    // Swing may not have finished by half of the move, so the door is set exactly shut. The rest
    // of the move isn't waited for.
    door->SetLocalRotation({});
    carComponents->doors[sitNumber].open = false;
    carComponents->closeDoor->Play();
    LeaveVehicle();
    if (!IsFriend()) {
        ChangeAIState(AIStates::shoot);
        return;
    }
    // Cleared so that he doesn't climb out again the next time he sits down.
    outShooting = false;
    navAgent->SetEnabled(true);
    ChangeAIState(AIStates::follow);
    Minimap::Inst()->AddObject(Self(), MinimapIconKind::Partner);
}

void AIManager::StepBike() {
    const float t = states->anim->NormalizedTime(kDrivingLayer);
    // One branch runs in a call. Of the two tests for GettingOff the one for 0.8 must come first,
    // as 0.4 would match those times too and he would never leave.
    if (bikeStat == AIBikeStatus::Sit && t >= 1.0f && (getOut || fearGetOut || outShooting)) {
        Self().SetPosition(Self().Position() + kUp * ((getOut ? kPulledLift : 0.0f) - kBikeSeatDrop));
        m_AIVehicle->Abandon();
        gettingIntoOut = true;
        bikeStat = getOut ? AIBikeStatus::Pulled : AIBikeStatus::GettingOff;
        getOut ? BePulledOut("DriveBike") : PlaySeatMove(*states->anim, "BikeStatus", kOffTheBike, "Drive Bike");
    } else if (bikeStat == AIBikeStatus::GettingOff && t > 0.8f) {
        LeaveVehicle();
        fearGetOut ? Flee(AwayFrom(pl->Self().Position())) : ChangeAIState(AIStates::shoot);
    } else if (bikeStat == AIBikeStatus::GettingOff && t > 0.4f) {
        Glide(Self(), *handle);
    } else if (bikeStat == AIBikeStatus::Pulled && StepPulled(t)) {
        bikeStat = AIBikeStatus::StandUp;
    } else if (bikeStat == AIBikeStatus::StandUp && t > 0.8f) {
        StandUp();
    }
}

void AIManager::BePulledOut(AnimId riding) {
    m_AIVehicle->Abandon();
    states->anim->SetBool(riding, false);
    states->anim->SetBool("Pulled", true);
    PlaySeatMove(*states->anim, "PulledStatus", kBeingPulled, "Pulled");
    // The landing point is one step behind the handle and slightly raised. It is worked out once,
    // so it doesn't follow a vehicle that rolls on.
    getOutPoint = handle->Position() - handle->Forward() + handle->Up() * kPulledLift;
    gettingIntoOut = true;
}

/// True once he lies beside the vehicle and begins to get up.
bool AIManager::StepPulled(float t) {
    if (t > 0.3f) Self().SetPosition(MoveTowards(Self().Position(), getOutPoint, kGlideSpeed * Time::Delta()));
    if (t < 1.0f) return false;
    m_AIVehicle->react = true;
    PlaySeatMove(*states->anim, "PulledStatus", kStandingUp, "Pulled");
    // He stays a child of the vehicle until the pull has ended, then stops moving with it.
    Self().SetParent(nullptr);
    return true;
}

void AIManager::StandUp() {
    LeaveVehicle();
    ChangeAIState(AIStates::stay);
    // Passing getHit skips the distance test, and shoot picks ReactToShot: an armed man fires back
    // and others flee. Nothing starts if fear is already set.
    if (target) Reaction(*target, nullptr, true, true);
}

}  // namespace Corvid
