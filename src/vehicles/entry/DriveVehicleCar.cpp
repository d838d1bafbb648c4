/*
 * Takes the player from the ground to the wheel of a car and back, one step for each call of
 * GetinCar. playerCarStatus picks the step; from OpenDoor on, a step waits on LayerTime, moves the
 * door or the body while the clip plays, then starts the next clip and sets the next status.
 * Getting in runs Idle, OpenDoor, inCar, RollDoor and Sit, and skips OpenDoor when the door stands
 * open at an empty seat. Getting out runs OutCar and CloseDoor, and begins when
 * GameManager::driving turns false. WalkUp, PullDriverOut and EndOnFoot serve the bike too.
 */
#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "missions/jobs/MissionController.h"
#include "missions/sales/PoliceStationManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/services/Analytics.h"
#include "population/partner/PartnerManager.h"
#include "population/people/AIManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/ChaseCamera.h"
#include "vehicles/car/CarPhysics.h"
#include "vehicles/entry/CarComponents.h"
#include "vehicles/entry/DriveVehicle.h"
#include "vehicles/entry/SeatMoves.h"

namespace Corvid {
namespace {

constexpr float kLongestWalkUp = 3.0f;
// Compared with a squared distance, so the reach itself is about 0.55 m.
constexpr float kHandleReachSquared = 0.3f;
constexpr float kTurnToSeat = 500.0f;  ///< Degrees a second.

constexpr float kHighestStep = 0.3f;  ///< Metres.
constexpr float kStepUpSpeed = 2.0f;

// The layer times at which each clip's hand or body starts to move.
constexpr float kDoorOpensAt = 0.6f;
constexpr float kSlidesInAt = 0.3f;
constexpr float kDoorShutsAt = 0.5f;
constexpr float kDoorPushedAt = 0.1f;
constexpr float kSlidesOutAt = 0.3f;
constexpr float kDoorSwungAt = 0.2f;
constexpr float kOnFootAt = 0.5f;

// Null unless a partner has been purchased and is present, so callers test the result.
AIManager* HiredPartner() {
    const Ref<PartnerManager>& manager = PartnerManager::inst;
    return manager && manager->purchased && manager->partner ? manager->partner->aiManager.Get() : nullptr;
}

/// Gives the picture and the sound to the chase camera behind `car`, or with null back to the player's own, which then
/// looks the way the chase camera did.
void UseChaseCamera(Object* car) {
    GameManager& hub = *GameManager::instance;
    // The heading is copied before GyreCam is told to let the chase camera go, so the view does
    // not jump.
    if (!car && hub.cam) hub.playerCamera->LookAlong(hub.cam->Self().Forward());
    Camera& own = *hub.playerCamera->mainCamera;
    own.SetEnabled(!car);
    if (auto* ears = own.Self().Get<AudioListener>()) ears->SetEnabled(!car);
    hub.GyreCam(car != nullptr, car);
}

}  // namespace

void DriveVehicle::GetinCar() {
    switch (playerCarStatus) {
        case PlayerCarStatus::Idle: return ReachCarDoor();
        case PlayerCarStatus::OpenDoor: return OpenCarDoor();
        case PlayerCarStatus::inCar: return ClimbIntoCar();
        case PlayerCarStatus::RollDoor: return CloseCarDoorInside();
        case PlayerCarStatus::Sit: return SitInCar();
        case PlayerCarStatus::OutCar: return ClimbOutOfCar();
        case PlayerCarStatus::CloseDoor: return CloseCarDoorOutside();
        case PlayerCarStatus::Dead: return;
    }
}

Door& DriveVehicle::EntryDoor() const {
    return carComponents->doors[isLeftDoor_ ? 0 : 1];
}

bool DriveVehicle::WalkUp() {
    gettingIntoOut = true;
    GameManager::instance->canCheckObstcl = false;
    ComponentsStatus(false);
    if (Glide(Self(), *handleTrigger_)) return true;
    // Time counts only in frames that end short of the handle. False means either still walking or
    // given up after 3 seconds, with the car unbound, so a caller must return at once.
    walkUpTime_ += Time::Delta();
    if (walkUpTime_ > kLongestWalkUp) GiveUp();
    return false;
}

void DriveVehicle::GiveUp() {
    StandUpAt(nullptr);
    animator_->CrossFade("Empty Override", 0.0f);
    // The request is dropped along with the binding, so that nobody goes on treating him as a
    // driver.
    GameManager::driving = false;
    GameManager::instance->canCheckObstcl = true;
    Unbind();
}

void DriveVehicle::PullDriverOut() {
    waitOut_ = true;
    // Needs somebody in the seat: callers test ChildCount first. waitOut_ tells them that the
    // driver has had his order.
    AIManager& driver = sitPoint_->Child(0).Need<AIManager>();
    driver.getOut = true;
    driver.fear = false;
    driver.target = states_;
}

void DriveVehicle::ReachCarDoor() {
    if (!WalkUp()) return;
    inOutEvent(true);
    // A driver who is on his way out has left his door open, but still has the seat.
    if (EntryDoor().open && sitPoint_->ChildCount() == 0) return BeginClimbingIn();
    Play(isLeftDoor_ ? CarMove::OpenLeft : CarMove::OpenRight);
    carComponents->openDoor->Play();
    playerCarStatus = PlayerCarStatus::OpenDoor;
}

void DriveVehicle::OpenCarDoor() {
    if (LayerTime() < 1.0f) {
        // The door follows the hand from 0.6 of the clip on. A right door turns to -45 degrees, a
        // left one to 45.
        if (LayerTime() > kDoorOpensAt)
            Swing(*EntryDoor().door, isLeftDoor_ ? kDoorOpenYaw : -kDoorOpenYaw, kDoorPullTurn);
        return;
    }
    EntryDoor().open = true;
    if (sitPoint_->ChildCount() == 0) {
        // The car may have moved while he waited for its driver to get out, so he climbs in only
        // if the handle is still near.
        const bool inReach = DistanceSquared(Self().Position(), handleTrigger_->Position()) < kHandleReachSquared;
        return inReach ? BeginClimbingIn() : GiveUp();
    }
    // The driver has already been told; this step repeats until his seat is empty.
    if (waitOut_) return;
    Play(CarMove::Pull);
    PullDriverOut();
}

void DriveVehicle::BeginClimbingIn() {
    // As a child of the seat he moves along with the car, and the seat counts as taken.
    Self().SetParent(sitPoint_.Get());
    Play(isLeftDoor_ ? CarMove::InLeft : CarMove::InRight);
    waitOut_ = false;
    playerCarStatus = PlayerCarStatus::inCar;
}

void DriveVehicle::ClimbIntoCar() {
    // Up to 0.3 of the clip he turns and steps up, then he glides towards the seat. At 1 he is set
    // exactly on it, even if the glide has not arrived.
    if (LayerTime() >= 1.0f) {
        Play(isLeftDoor_ ? CarMove::CloseLeft : CarMove::CloseRight);
        Self().PlaceAt(*sitPoint_);
        playerCarStatus = PlayerCarStatus::RollDoor;
    } else if (LayerTime() > kSlidesInAt) {
        Glide(Self(), *sitPoint_);
    } else {
        Swing(Self(), 0.0f, kTurnToSeat);
        // He steps up to a high floor first, or he would duck in underneath it.
        const Vec3 at = Self().LocalPosition();
        // From a local height of -0.5 he rises to -0.3, which takes 0.1 s at this speed; from -0.2
        // he stays at that height.
        Self().SetLocalPosition(MoveTowards(at, at.WithY(std::max(at.y, -kHighestStep)), kStepUpSpeed * Time::Delta()));
    }
}

void DriveVehicle::CloseCarDoorInside() {
    if (LayerTime() < 1.0f) {
        if (LayerTime() > kDoorShutsAt) Swing(*EntryDoor().door, 0.0f);
        return;
    }
    // Sets the door exactly closed, however far the swing has come.
    Shut(EntryDoor());
    inOutEvent(false);
    TakeTheWheel();
    m_CarControl->SSSInit(true);
    MarkGarages(true);
    if (m_AIVehicle->policeAI) m_AIVehicle->LeavePoliceQuota();
    gettingIntoOut = false;
    if (AIManager* partner = HiredPartner()) partner->FastInCar(*vehicle_);
}

void DriveVehicle::Shut(Door& door) const {
    door.open = false;
    door.door->SetLocalRotation({});
    carComponents->closeDoor->Play();
}

// Shared by the walk through the door and by FastIn, so what belongs to the door clips stays out
// of it. The car must be bound first.
void DriveVehicle::TakeTheWheel() {
    Play(CarMove::Sit);
    ShowHud(GameManager::instance->Car_UI);
    GameManager::instance->AIVehicleComponent = m_AIVehicle;
    UseChaseCamera(vehicle_.Get());
    m_CarControl->SetCanControl(true);
    m_CarControl->SetEngine(true);
    CarPhysics::activePlayerVehicle = m_CarControl;
    m_AIVehicle->vehicleStatus = VehicleStatus::Player;
    m_AIVehicle->AIActive = false;
    playerCarStatus = PlayerCarStatus::Sit;
}

void DriveVehicle::SitInCar() {
    if (LayerTime() < 1.0f) return;
    // Comes before the test of driving, so that the frame in which it turns false still passes
    // that on.
    MissionController::inst->ShowStartMission(GameManager::driving, *m_AIVehicle);
    if (GameManager::driving) return;

    if (vehicle_->Get<PoliceCarForSale>()) {
        PoliceStationManager::instante->TargetUp(false);
        Analytics::Send("Sit_in_police_car");
    }
    inOutEvent(true);
    gettingIntoOut = true;
    PutSirenAway();
    MarkGarages(false);
    GameManager::instance->canCheckObstcl = false;
    Play(CarMove::Out);
    m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    carComponents->openDoor->Play();
    if (AIManager* partner = HiredPartner()) partner->outShooting = true;
    playerCarStatus = PlayerCarStatus::OutCar;
}

void DriveVehicle::ClimbOutOfCar() {
    // He gets out by the left door, whichever side he came in by.
    Door& door = carComponents->doors.front();
    if (LayerTime() >= 1.0f) {
        Play(CarMove::CloseOutside);
        LeaveTheWheel();
        m_CarControl->SSSInit(false);
        playerCarStatus = PlayerCarStatus::CloseDoor;
    } else if (LayerTime() > kSlidesOutAt) {
        door.open = true;
        Glide(Self(), *leftHandle_);
    } else if (LayerTime() > kDoorPushedAt && !door.open) {
        // Runs between 0.1 and 0.3 of the clip, and is skipped for a door that already stands
        // open.
        Swing(*door.door, kDoorOpenYaw);
    }
}

void DriveVehicle::LeaveTheWheel() {
    UseChaseCamera(nullptr);
    // FastOut can call this for a car that has no control bound, hence the test.
    if (m_CarControl) m_CarControl->SetCanControl(false);
    CarPhysics::activePlayerVehicle = nullptr;
}

void DriveVehicle::CloseCarDoorOutside() {
    Door& door = carComponents->doors.front();
    if (LayerTime() > kOnFootAt) {
        // Shut reads carComponents, so it must come before EndOnFoot, which unbinds the car.
        Shut(door);
        EndOnFoot();
    } else if (LayerTime() > kDoorSwungAt) {
        Swing(*door.door, 0.0f);
        animator_->SetBool(kDriveCar, false);
    }
}

// The common end of leaving a car or a bike. The camera has gone back to the player in an earlier
// step, and Unbind comes last.
void DriveVehicle::EndOnFoot() {
    inOutEvent(false);
    GameManager& hub = *GameManager::instance;
    hub.canCheckObstcl = true;
    ShowHud(hub.TPS_UI);
    StandUpAt(nullptr);
    Unbind();
}

}  // namespace Corvid
