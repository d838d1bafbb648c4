#pragma once

#include <vector>

#include "platform/render/Camera.h"

namespace Platform {

/// The camera shakes that are under way. Times are seconds of game time.
class Shaker {
public:
    void Add(const Shake& shake, float now);

    /// What they add to a camera's pose.
    Pose Offset(float now) const;

private:
    struct Running {
        Shake shake;
        float start = 0.0f;

        float Strength(float now) const;
    };

    std::vector<Running> running_;
};

}  // namespace Platform
