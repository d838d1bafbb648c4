/*
 * Passes one vehicle's readings to ShowTachometer each frame. TakeTargetVehicle reads the vehicle
 * camera's target, so the camera must have one before the call.
 */
#include "vehicles/hud/GameUI.h"

#include "core/hub/GameManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/hud/Tachometer.h"

namespace Corvid {

void GameUI::TakeTargetVehicle() {
    AIVehicleComponent = GameManager::instance->vehicleCamera->target->Get<AIVehicle>();
}

void GameUI::OnFrame() {
    if (!AIVehicleComponent) return;
    ShowTachometer(*AIVehicleComponent, *vehicleUI.tachometerNeedle, *vehicleUI.speedText, *vehicleUI.gearText);
}

}  // namespace Corvid
