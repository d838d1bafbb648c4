#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A spinner. It also turns while the game is paused.
class RotateLoad : public Component {
private:
    static constexpr float kSpeed = -40.0f;  ///< Degrees a second.

    void OnFrame() override { Self().Turn(Quat::AngleAxis(kSpeed * Time::RealDelta(), kForward)); }
};

}  // namespace Corvid
