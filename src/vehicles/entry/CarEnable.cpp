/*
 * Turns a dormant car into a working one, then removes itself, so that BindByHandle finds no
 * CarEnable on it the next time.
 */
#include "vehicles/entry/CarEnable.h"

#include "core/weapons/VehicleHit.h"
#include "platform/physics/Body.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/ChaseCamera.h"
#include "vehicles/car/CarPhysics.h"
#include "vehicles/entry/CarComponents.h"

namespace Corvid {
namespace {

template <class... Parts>
void EnableAll(const Object& car) {
    (car.Need<Parts>().SetEnabled(true), ...);
}

}  // namespace

void CarEnable::Enable() {
    // The wheel colliders come on before the body is released, so it has them to stand on.
    wheels->SetActive(true);
    Self().Need<Body>().SetKinematic(false);
    EnableAll<CarComponents, AIVehicle, CarPhysics, CarCameraSettings, VehicleHit, DestroyGameObject>(Self());
    Destroy();
}

}  // namespace Corvid
