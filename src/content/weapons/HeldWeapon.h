#pragma once

#include "content/weapons/Armoury.h"

namespace Corvid::Content {

/// Makes `root`, which goes onto a right hand's bone, a working weapon. `links` is null for anyone but the player.
void BuildHeldWeapon(Object& root, int weaponId, const AimLinks* links);

}  // namespace Corvid::Content
