#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Swells an object by a sixth and back, again and again, in real time.
class Pulse {
public:
    /// Real seconds, but never more than a frame should last, so that a stall does not show.
    static float Delta() { return std::min(Time::RealDelta(), 0.017f); }

    /// `speed` is the change of scale in a second.
    void Advance(Object& object, float speed) {
        const Vec3 scale = object.LocalScale();
        if (scale.x < 1.0f) down = false;
        if (scale.x > kLargest) down = true;
        object.SetLocalScale(scale + kOne * ((down ? -speed : speed) * Delta()));
    }

private:
    static constexpr float kLargest = 1.15f;

    bool down = false;
};

}  // namespace Corvid
