#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The one way to damage whatever is not a person. It passes the hit on to the component that knows what to do with it.
class VehicleHit : public Component {
public:
    void HitVehicle(float damage, StatesManager* shooter, Fraction fr, bool expl);
};

}  // namespace Corvid
