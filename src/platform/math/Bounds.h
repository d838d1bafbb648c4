/*
 * An axis-aligned box that is built by growing it over points or other boxes, then queried or
 * carried into another space. The inverted infinite limits of an empty box let growing and overlap
 * tests work without a special case.
 */
#pragma once

#include "platform/math/Pose.h"

namespace Platform {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{kInfinity, kInfinity, kInfinity};
    Vec3 max{-kInfinity, -kInfinity, -kInfinity};

    static constexpr Bounds Around(Vec3 centre, Vec3 halfSize) { return {centre - halfSize, centre + halfSize}; }

    // One axis is enough, as an empty box starts inverted on all three.
    constexpr bool IsEmpty() const { return min.x > max.x; }
    constexpr Vec3 Centre() const { return (min + max) * 0.5f; }
    constexpr Vec3 Size() const { return max - min; }
    constexpr Vec3 HalfSize() const { return Size() * 0.5f; }
    constexpr Vec3 Nearest(Vec3 point) const { return Min(Max(point, min), max); }
    // A point inside is its own nearest point; the faces count as inside.
    constexpr bool Contains(Vec3 point) const { return DistanceSquared(Nearest(point), point) == 0.0f; }

    constexpr bool Overlaps(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }

    constexpr void Grow(Vec3 point) { *this = {Min(min, point), Max(max, point)}; }
    constexpr void Grow(const Bounds& o) { *this = {Min(min, o.min), Max(max, o.max)}; }

    /// The bounds of this box when it stands at `pose`.
    Bounds Placed(const Pose& pose) const {
        // The centre of an empty box would be infinity minus infinity, which is NaN.
        if (IsEmpty()) return *this;
        const Vec3 half = Scale(HalfSize(), pose.scale);
        // Absolute values give the furthest extent whichever way an axis points. A half size of 1
        // on each axis, turned by 45 degrees of yaw, reaches 0.707 + 0.707 = 1.414 along x and z.
        const auto reach = [](Vec3 v) { return Max(v, -v); };
        return Around(pose.ToOuter(Centre()),
                      reach(pose.Right() * half.x) + reach(pose.Up() * half.y) + reach(pose.Forward() * half.z));
    }
};

}  // namespace Platform
