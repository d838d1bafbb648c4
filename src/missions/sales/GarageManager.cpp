#include "missions/sales/GarageManager.h"

#include "core/hub/GameManager.h"
#include "core/progress/ProfileKeys.h"
#include "platform/animation/Animator.h"
#include "platform/store/Store.h"

namespace Corvid {

void GarageManager::OnStart() {
    instante = this;
    for (int i = 0; i < std::ssize(garageCars); ++i) {
        if (Store::GetInt(Keys::GarageCarGone(i)) == 1) garageCars[i]->SetActive(false);
    }
}

void GarageManager::DestroyCar(const Object& car) {
    const auto listed = std::find(garageCars.begin(), garageCars.end(), &car);
    if (listed != garageCars.end())
        Store::SetInt(Keys::GarageCarGone(static_cast<int>(listed - garageCars.begin())), 1);
}

void GarageManager::ResetPoliceCar() {
    for (int i = 0; i < std::ssize(garageCars); ++i) Store::SetInt(Keys::GarageCarGone(i), 0);
}

void GarageDoor::OnTriggerEnter(Collider& other) {
    if (IsPlayerOrHisCar(other)) door->SetBool("up", true);
}

void GarageDoor::OnTriggerExit(Collider& other) {
    if (IsPlayerOrHisCar(other)) door->SetBool("up", false);
}

}  // namespace Corvid
