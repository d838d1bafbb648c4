/*
 * Takes the player onto a bike, through the ride and off again, one step for each call of
 * GetinBike. playerBikeStatus picks the step, and the steps move it from Idle to GettingOn, Sit
 * and GettingOff as LayerTime passes set points in the clip. GameManager::driving turning false
 * starts the way down, which ends in EndOnFoot.
 */
#include "core/hub/GameManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/entry/BikeComponents.h"
#include "vehicles/entry/DriveVehicle.h"
#include "vehicles/entry/SeatMoves.h"

namespace Corvid {
namespace {

// Layer times.
constexpr float kSwingsLegAt = 0.4f;
constexpr float kOnFootAt = 0.8f;

}  // namespace

void DriveVehicle::GetinBike() {
    switch (playerBikeStatus) {
        case PlayerBikeStatus::Idle: return ReachBike();
        case PlayerBikeStatus::GettingOn: return MountBike();
        case PlayerBikeStatus::Sit: return SitOnBike();
        case PlayerBikeStatus::GettingOff: return DismountBike();
        case PlayerBikeStatus::Dead: return;
    }
}

void DriveVehicle::ReachBike() {
    // WalkUp also returns false when it has just given up and unbound the bike, so nothing here
    // may touch the bike after that.
    if (!WalkUp()) return;
    if (sitPoint_->ChildCount() == 0) {
        Self().SetParent(sitPoint_.Get());
        Play(isLeftDoor_ ? BikeMove::OnLeft : BikeMove::OnRight);
        playerBikeStatus = PlayerBikeStatus::GettingOn;
    } else if (!waitOut_) {
        // The status stays Idle, so this method runs again until the seat has no child. waitOut_
        // keeps the pull from starting twice.
        Play(isLeftDoor_ ? BikeMove::PullLeft : BikeMove::PullRight);
        PullDriverOut();
        inOutEvent(true);
    }
}

void DriveVehicle::MountBike() {
    if (LayerTime() < 1.0f) {
        if (LayerTime() <= kSwingsLegAt) return;
        // While he mounts, his root aims 0.75 m below the seat. PlaceAt lifts him onto the seat
        // itself once the clip is over.
        const Vec3 goal = sitPoint_->Position() - kUp * kBikeSeatDrop;
        Self().Place(MoveTowards(Self().Position(), goal, kGlideSpeed * Time::Delta()),
                     RotateTowards(Self().Rotation(), sitPoint_->Rotation(), kGlideTurn * Time::Delta()));
        return;
    }
    Self().PlaceAt(*sitPoint_);
    inOutEvent(false);
    TakeTheHandlebar();
    MarkGarages(true);
    m_AIVehicle->react = true;
    gettingIntoOut = false;
    GameManager::instance->canCheckObstcl = true;
}

void DriveVehicle::TakeTheHandlebar() {
    Play(BikeMove::Ride);
    GameManager& hub = *GameManager::instance;
    ShowHud(hub.Car_UI);
    const BikeComponents::CameraViewSetting& view = bikeComponents->cameraViewSetting;
    hub.vehicleCamera->Orbit(*vehicle_, view.distance, view.height, view.Angle);
    hub.TakeTargetVehicle();
    UseVehicleCamera(true);
    m_AIVehicle->vehicleStatus = VehicleStatus::Player;
    playerBikeStatus = PlayerBikeStatus::Sit;
}

void DriveVehicle::SitOnBike() {
    if (LayerTime() < 1.0f || GameManager::driving) return;
    inOutEvent(true);
    Play(BikeMove::Off);
    gettingIntoOut = true;
    MarkGarages(false);
    GameManager::instance->canCheckObstcl = false;
    UseVehicleCamera(false);
    m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    // The same 0.75 m comes off again before the way down, as the root rode at seat height.
    Self().SetPosition(Self().Position() - kUp * kBikeSeatDrop);
    playerBikeStatus = PlayerBikeStatus::GettingOff;
}

void DriveVehicle::DismountBike() {
    if (LayerTime() > kOnFootAt) return EndOnFoot();
    // The glide to the left handle runs from 0.4 to 0.8 of the clip; past 0.8 he is on foot.
    if (LayerTime() <= kSwingsLegAt) return;
    Glide(Self(), *leftHandle_);
    animator_->SetBool(kDriveBike, false);
}

}  // namespace Corvid
