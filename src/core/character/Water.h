#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A trigger volume that marks people, cars and tanks as being in water.
class Water : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Corvid
