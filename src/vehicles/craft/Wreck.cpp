/*
 * Ends a craft in two steps: KillDriver frees and kills whoever is seated, then LeaveWreck swaps
 * the vehicle for its remains.
 */
#include "vehicles/craft/Wreck.h"

#include "core/character/StatesManager.h"
#include "core/hub/ObjectPooler.h"
#include "platform/physics/Body.h"
#include "vehicles/camera/VehicleCamera.h"

namespace Corvid {

void KillDriver(const Object& seat) {
    // The seat is still empty while the picture fades for boarding.
    auto* driver = seat.GetInChildren<StatesManager>();
    if (!driver) return;
    // Detached first, so that he does not go when the vehicle is destroyed.
    driver->Self().SetParent(nullptr);
    UseVehicleCamera(false);
    driver->DeathInVehicle(Fraction::Enemy);
}

void LeaveWreck(Object& vehicle, const Template& wreck, Object* smoke, float force) {
    ObjectPooler::instance->PlayEffect(PoolTags::kBigExpl, vehicle.Position() + kUp);
    Object& remains = InstantiateAt(wreck, vehicle);
    // Moved over before the vehicle is destroyed, or the smoke would vanish with it.
    if (smoke) smoke->SetParent(&remains);
    remains.SetActive(true);
    remains.Need<Body>().AddForce(kUp * force);
    vehicle.Destroy();
}

}  // namespace Corvid
