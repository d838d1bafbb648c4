#include "missions/sales/TheftTimer.h"

#include "core/hub/ClockText.h"
#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "core/progress/ProfileKeys.h"
#include "frontend/services/Achievements.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/jobs/MissionController.h"
#include "missions/sales/GarageManager.h"
#include "missions/sales/PoliceStationManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "population/partner/PartnerManager.h"
#include "population/police/PoliceManager.h"
#include "population/pools/DestroyGameObject.h"

namespace Corvid {

void MoveGarageDoor(Animator& door, Object& barrier, bool up) {
    door.SetBool("up", up);
    barrier.SetActive(!up);
}

void TheftTimer::DoorUp() {
    MoveGarageDoor(*door, *boxGate, true);
}

void TheftTimer::DoorDown() {
    MoveGarageDoor(*door, *boxGate, false);
}

void TheftTimer::SellCar(Object& carObj) {
    if (!sell.IsRunning() && triggerGate->IsActive()) sell = Start(SellCarIE(carObj));
}

Routine TheftTimer::SellCarIE(Ref<Object> carObj) {
    PlayerManager& progress = *PlayerManager::inst;
    CountOn(GPGSIds::leaderboard_auto_theft_account, Keys::kCarsSold);
    Unlock(GPGSIds::achievement_auto_theft);
    PoliceManager::inst->ClearStars();
    progress.BlackPanel(true);
    MissionController::inst->MissionFailed(0.0f);
    co_await GameSeconds(1.0f);
    // The car may have blown up under him during the fade.
    if (!carObj || progress.IsEndingPlay()) co_return;

    GameManager::instance->player->Need<DriveVehicle>().FastOut();
    GameManager::instance->TeleportPlayer(*playerPos);
    if (PartnerManager::inst) PartnerManager::inst->HidePartner(false);
    GarageManager::instante->DestroyCar(*carObj);
    carObj->Need<DestroyGameObject>().Pooling();
    progress.TakeMoney(money);
    progress.Save(true);
    Start(LockGate());
    co_await GameSeconds(0.2f);
    progress.BlackPanel(false);
}

Routine TheftTimer::LockGate() {
    DoorDown();
    triggerGate->SetActive(false);
    canvas->SetActive(true);
    for (float timer = time - Time::Delta(); timer > 0.0f; timer -= Time::Delta()) {
        textTimer->text = ClockText(timer);
        co_await NextFrame();
    }
    triggerGate->SetActive(true);
    canvas->SetActive(false);
}

void TriggerTheftCar::OnTriggerEnter(Collider& other) {
    AIVehicle* car = PlayerVehicleOf(other);
    const bool busy = RepeatMissionManager::inst->missionOn || MissionController::inst->missionInProgress;
    if (!car || busy || car->Self().Get<PoliceCarForSale>()) return;
    veh = car;
    col = other;
    tt->DoorUp();
}

void TriggerTheftCar::OnTriggerStay(Collider& other) {
    // The collider that it remembered may have left while the rest of the car is still in the gate.
    if (!col) OnTriggerEnter(other);
    if (col == &other && veh->vehicleStatus != VehicleStatus::Player) Shut();
}

void TriggerTheftCar::OnTriggerExit(Collider& other) {
    if (col == &other) Shut();
}

void TriggerTheftCar::Shut() {
    tt->DoorDown();
    veh = nullptr;
    col = nullptr;
}

void TriggerSellCar::OnTriggerEnter(Collider& other) {
    if (const AIVehicle* car = PlayerVehicleOf(other)) tt->SellCar(car->Self());
}

}  // namespace Corvid
