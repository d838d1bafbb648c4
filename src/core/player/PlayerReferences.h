#pragma once

#include "core/Prelude.h"
#include "core/hub/Variables.h"

namespace Corvid {

/// The player's flags that the camera, the weapon models and the HUD share.
struct PlayerReferences {
    std::shared_ptr<BoolVariable> isAiming = Share<BoolVariable>();
    std::shared_ptr<BoolVariable> isScope = Share<BoolVariable>();
    std::shared_ptr<BoolVariable> isLeftPivot = Share<BoolVariable>();
    std::shared_ptr<BoolVariable> isCrouching = Share<BoolVariable>();

    /// The size that the crosshair heads for, which also sets the spread of the next shot.
    std::shared_ptr<Vector2Variable> targetSpread = Share<Vector2Variable>();

    void Init() {
        isAiming->value = isLeftPivot->value = isCrouching->value = false;
        targetSpread->value = {80.0f, 80.0f};
    }
};

}  // namespace Corvid
