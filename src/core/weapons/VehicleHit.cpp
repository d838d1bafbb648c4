/*
 * Passes a hit to the first matching component, in the fixed order of the checks, and drops it if
 * there is none. The ATM is looked for through the parents, the others on the object itself.
 */
#include "core/weapons/VehicleHit.h"

#include "core/pickups/ATM.h"
#include "missions/battles/Helicopter.h"
#include "population/traffic/AIVehicle.h"
#include "population/world/ShootingAch.h"
#include "vehicles/craft/HelicopterController.h"
#include "vehicles/craft/Tank.h"

namespace Corvid {
namespace {

constexpr float kGunshipBlastShare = 0.1f;

}  // namespace

void VehicleHit::HitVehicle(float damage, StatesManager* shooter, Fraction fr, bool expl) {
    const Object& self = Self();
    if (auto* car = self.Get<AIVehicle>()) {
        // This is the one branch that passes on who fired.
        car->HitVehicle(damage, shooter, fr);
    } else if (auto* helicopter = self.Get<HelicopterController>()) {
        helicopter->HitVehicle(damage);
    } else if (auto* atm = self.GetInParents<ATM>()) {
        atm->HitATM(damage);
    } else if (auto* gunship = self.Get<Helicopter>()) {
        // An explosion of 50 costs the gunship 5, while a direct hit of 50 counts in full.
        gunship->OnHit(expl ? damage * kGunshipBlastShare : damage);
    } else if (auto* tank = self.Get<Tank>()) {
        tank->HitVehicle(damage);
    } else if (auto* target = self.Get<ShootingAch>()) {
        target->Shoot();
    }
}

}  // namespace Corvid
