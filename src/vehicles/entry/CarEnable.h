#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// On a car that stands dormant, with a kinematic body and its parts disabled, until the player reaches for it.
class CarEnable : public Component {
public:
    Ref<Object> wheels;  ///< Holds the wheel colliders; inactive while dormant.

    /// Wakes the car, and takes this component off it.
    void Enable();
};

}  // namespace Corvid
