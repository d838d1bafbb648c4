#include "missions/sales/PoliceStationManager.h"

#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "core/progress/PlayerManager.h"
#include "core/progress/ProfileKeys.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/services/Analytics.h"
#include "platform/store/Store.h"
#include "population/pools/DestroyGameObject.h"
#include "vehicles/car/CarPhysics.h"
#include "vehicles/entry/CarComponents.h"

namespace Corvid {
namespace {

constexpr float kSellingSpeed = 10.0f;  ///< Kilometres an hour.
constexpr float kClearDistanceAtGate = 50.0f;

PoliceCarForSale* CarForSale(const Collider& collider) {
    return collider.Self().Root().Get<PoliceCarForSale>();
}

}  // namespace

void PoliceStationManager::OnStart() {
    instante = this;
    for (const auto& car : policeCars) {
        if (CheckSellCar(car.Get())) car->Self().SetActive(false);
    }
}

int PoliceStationManager::IndexOf(const PoliceCarForSale* car) const {
    const auto listed = std::find(policeCars.begin(), policeCars.end(), car);
    return !car || listed == policeCars.end() ? -1 : static_cast<int>(listed - policeCars.begin());
}

bool PoliceStationManager::CheckSellCar(const PoliceCarForSale* pcsf) const {
    return IndexOf(pcsf) >= 0 && Store::GetInt(Keys::PoliceCarGone(IndexOf(pcsf))) == 1;
}

void PoliceStationManager::SellCar(PoliceCarForSale& car) {
    if (IndexOf(&car) < 0 || CheckSellCar(&car)) return;
    GameManager::instance->GetInOut(GameManager::LeaveCar);
    car.Self().Need<CarComponents>().Block();
    Store::SetInt(Keys::PoliceCarGone(IndexOf(&car)), 1);
    PlayerManager::inst->TakeMoney(car.moneyValue);
    Analytics::Send("Sell_police_car");
}

void PoliceStationManager::TargetUp(bool up) {
    sellTarget->SetActive(up);
    if (up) {
        Minimap::Inst()->AddObject(*sellTarget, MinimapIconKind::PoliceStation);
    } else {
        Unmark(*sellTarget);
    }
}

void PoliceStationManager::DestroyCar(const PoliceCarForSale& car) {
    if (IndexOf(&car) < 0) return;
    Store::SetInt(Keys::PoliceCarGone(IndexOf(&car)), 1);
    TargetUp(false);
}

void PoliceStationManager::OpenGate(bool open, PoliceCarForSale* car) {
    gate->SetBool("Open", open);
    if (car) car->Self().Need<DestroyGameObject>().clearDistance = kClearDistanceAtGate;
}

void PoliceStationManager::ResetPoliceCar() {
    for (int i = 0; i < std::ssize(policeCars); ++i) Store::SetInt(Keys::PoliceCarGone(i), 0);
}

void PoliceTargetCollider::OnTriggerEnter(Collider& other) {
    PoliceCarForSale* car = CarForSale(other);
    if (car && !inside.IsRunning() && !PoliceStationManager::instante->CheckSellCar(car))
        inside = Start(StopAndSell(car));
}

Routine PoliceTargetCollider::StopAndSell(Ref<PoliceCarForSale> car) {
    const Ref<CarPhysics> physics = car->Self().Need<CarPhysics>();
    physics->LongBrake();
    while (physics && physics->speed > kSellingSpeed) co_await NextFrame();
    if (car) PoliceStationManager::instante->SellCar(*car);
}

void PoliceGateTrigger::OnTriggerEnter(Collider& other) {
    PoliceStationManager& station = *PoliceStationManager::instante;
    if (carInTrig) return;
    if (PoliceCarForSale* forSale = CarForSale(other)) {
        station.OpenGate(true);
        car = forSale;
        carInTrig = true;
        carInStat = false;
    } else if (IsPlayerOrHisCar(other) && carInStat && station.CheckSellCar(car.Get())) {
        close = true;
    }
}

void PoliceGateTrigger::OnTriggerExit(Collider& other) {
    const bool outside = Self().Parent()->ToLocal(other.Self().Position()).z < Self().LocalPosition().z;
    if (car && car == CarForSale(other)) {
        if (outside) PoliceStationManager::instante->OpenGate(false);
        carInStat = !outside;
        carInTrig = false;
    } else if ((car ? close : carInStat) && outside && IsPlayerOrHisCar(other)) {
        carInStat = close = false;
        PoliceStationManager::instante->OpenGate(false);
    }
}

}  // namespace Corvid
