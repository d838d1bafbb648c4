#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// On the player: passes his sticks and buttons to the tank that he sits in.
class TankController : public Component {
public:
    Ref<Tank> TargetTank;

private:
    void OnStep() override;
};

}  // namespace Corvid
