/*
 * Recolours both texts every frame according to the weapon in hand.
 */
#include "core/hud/AmmoMelee.h"

#include "core/character/StatesManager.h"
#include "platform/ui/Text.h"

namespace Corvid {

void AmmoMelee::OnFrame() {
    // The null test comes first because curWeapon is empty until a weapon has been equipped.
    const bool melee = !states->curWeapon || states->curWeapon->w_actual->weaponType == WeaponType::melee;
    curAmmo->color = curCar->color = melee ? kClear : kWhite;
}

}  // namespace Corvid
