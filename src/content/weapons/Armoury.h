#pragma once

#include "core/Prelude.h"
#include "core/hub/Variables.h"

namespace Corvid::Content {

/// What the player's guns read of him and his camera.
struct AimLinks {
    std::shared_ptr<BoolVariable> isAiming = Share<BoolVariable>();
    std::shared_ptr<BoolVariable> isScope = Share<BoolVariable>();
    std::shared_ptr<FloatVariable> grenadeVerticalAngle = Share<FloatVariable>();
    std::shared_ptr<FloatVariable> grenadeHorizontalAngle = Share<FloatVariable>();
};

/// The fists and the thirteen guns in order of id, for ResourcesManager::all_weapons.
std::vector<WeaponPtr> PlayerWeapons(const AimLinks& links);

/// The same for everyone else. They hit softer, since several fire at the player at once and seldom miss.
std::vector<WeaponPtr> AIWeapons();

}  // namespace Corvid::Content
