#pragma once

#include "autopilot/vehicles/Helm.h"
#include "core/Prelude.h"

namespace Corvid {

/// Drives a car, bike or tank along a line of points, a frame at a time. It slows for corners, swerves round traffic
/// and people, and backs off when it is stuck.
class RouteDriver {
public:
    /// Metres a second: at most, and at the end of the way.
    RouteDriver(Object& vehicle, std::vector<Vec3> way, float topSpeed, float endSpeed);

    void Drive(HeldKeys& keys);

    /// Metres of the way that are left.
    float Remaining() const { return along_.back() - progress_; }

private:
    struct Obstacle {
        float ahead;  ///< Metres along the way.
        float right;  ///< Metres off it.
        float berth;
        float speed;  ///< Along it.
    };

    Vec3 PointAt(float along) const;
    Vec3 HeadingAt(float along) const;

    /// How far along the way, between the two, it comes closest to `point`.
    float Nearest(Vec3 point, float from, float to) const;
    float SafeSpeed() const;
    std::vector<Obstacle> Obstacles(float speed) const;

    /// Moves `swerve_` clear of what is ahead, and gives the speed at which that can be passed.
    float Dodge(float speed);

    Ref<Object> vehicle_;
    std::vector<Vec3> way_;
    std::vector<float> along_{0.0f};
    float topSpeed_;
    float endSpeed_;
    float progress_ = 0.0f;
    float swerve_ = 0.0f;  ///< Metres to the right of the way.
    Unsticker unsticker_;
};

}  // namespace Corvid
