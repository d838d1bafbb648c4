/*
 * Puts the player into a vehicle or takes him out at once, without walk, clips or fade, and resets
 * him for a new start or for death. FastIn binds the vehicle, seats him and calls the same control
 * step that the slow way ends in. FastOut and Init release what he had; both must finish with the
 * bound vehicle before Unbind. The static request flags in GameManager are cleared together by
 * ClearRequests.
 */
#include "core/hub/GameManager.h"
#include "missions/jobs/MissionController.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/car/CarPhysics.h"
#include "vehicles/craft/BoatController.h"
#include "vehicles/craft/HelicopterController.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

void ClearRequests() {
    GameManager::driving = GameManager::helicFlying = GameManager::tank = GameManager::boat = false;
}

}  // namespace

void DriveVehicle::FastIn(Vehicle vehicle, Object& vehObject) {
    struct Kind {
        // A reference, so that setting it changes the flag in GameManager. Car and bike share the
        // same one.
        bool& request;
        void (DriveVehicle::*bind)(Object&);
        Move takeControl;
    };
    // Indexed by the number of the Vehicle value without a range check, so the rows must stay in
    // that enum's order.
    static const Kind kKinds[] = {
        {GameManager::driving, &DriveVehicle::BindCar, &DriveVehicle::TakeTheWheel},
        {GameManager::driving, &DriveVehicle::BindBike, &DriveVehicle::TakeTheHandlebar},
        {GameManager::helicFlying, &DriveVehicle::BindHeli, &DriveVehicle::BoardHeli},
        {GameManager::tank, &DriveVehicle::BindTank, &DriveVehicle::BoardTank},
        {GameManager::boat, &DriveVehicle::BindBoat, &DriveVehicle::BoardBoat},
    };
    // Must come before the request is set, as FastOut clears the requests.
    if (IsInSequence()) FastOut();
    const Kind& kind = kKinds[static_cast<int>(vehicle)];
    kind.request = true;
    (this->*kind.bind)(vehObject);
    TakeSeat();
    (this->*kind.takeControl)();
}

void DriveVehicle::FastOut() {
    ClearRequests();
    ReleaseVehicle();
    GameManager& hub = *GameManager::instance;
    UseVehicleCamera(false);
    if (gettingOnCar || m_CarControl) LeaveTheWheel();
    ShowHud(hub.TPS_UI);
    hub.canCheckObstcl = true;
    MarkGarages(false);
    HidePartner(false);

    // One who has not yet reached the seat, or was thrown from it, stays where he is.
    const bool seated = sitPoint_ && Self().Parent() == sitPoint_.Get();
    // Held in a Ref of its own, since Unbind comes before its use.
    const Ref<Object> exit = seated ? handleTrigger_ : nullptr;
    Unbind();
    StandUpAt(exit.Get());
}

void DriveVehicle::ReleaseVehicle() {
    PutSirenAway();
    // A vehicle that he was only walking up to is still its driver's.
    if (m_AIVehicle && m_AIVehicle->vehicleStatus != VehicleStatus::AI) {
        m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
        MissionController::inst->ShowStartMission(false, *m_AIVehicle);
        // The engine of a car still driven by its own driver is left running.
        if (m_CarControl) m_CarControl->SetEngine(false);
    }
    if (m_boatControl) m_boatControl->ResetBoat();
    if (m_HelicControl) m_HelicControl->RemoveController();
}

void DriveVehicle::Init() {
    ClearRequests();
    // Kept across Unbind. The vehicle is pooled last, when the player is no longer bound to it or
    // seated in it.
    const Ref<AIVehicle> left = m_AIVehicle;
    Unbind();
    SetStatuses(false);
    StandUpAt(nullptr);
    if (auto* despawner = left ? left->Self().Get<DestroyGameObject>() : nullptr) despawner->Pooling();
}

// Stops the sequences but does not unbind the vehicle or move the player. The panel is hidden
// because death can come in the middle of a fade.
void DriveVehicle::DeathInCar() {
    SetStatuses(true);
    gettingOnCar = gettingOnBike = gettingOnHeli = gettingOnTank = gettingOnBoat = false;
    gettingIntoOut = false;
    ShowFade(false);
}

void DriveVehicle::SetStatuses(bool dead) {
    playerCarStatus = dead ? PlayerCarStatus::Dead : PlayerCarStatus::Idle;
    playerBikeStatus = dead ? PlayerBikeStatus::Dead : PlayerBikeStatus::Idle;
    // For craft the starting state is the boarding one, since Idle there means seated.
    playerHeliStatus = dead ? PlayerHeliStatus::Dead : PlayerHeliStatus::InHeli;
    playerTankStatus = dead ? PlayerTankStatus::Dead : PlayerTankStatus::inTank;
    playerBoatStatus = dead ? PlayerBoatStatus::Dead : PlayerBoatStatus::inBoat;
}

}  // namespace Corvid
