#pragma once

#include "platform/math/Quat.h"

namespace Platform {

/// A place, a facing and a size. Scales multiply axis by axis, so nothing ever shears.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;

    constexpr Vec3 Right() const { return rotation * kRight; }
    constexpr Vec3 Up() const { return rotation * kUp; }
    constexpr Vec3 Forward() const { return rotation * kForward; }

    /// From this pose's own space to the space that it stands in, and back.
    constexpr Vec3 ToOuter(Vec3 point) const { return position + rotation * Scale(scale, point); }
    constexpr Vec3 ToInner(Vec3 point) const { return Scale(InverseScale(), rotation.Inverse() * (point - position)); }

    /// `inner`, which is given in this pose's space, as seen from outside.
    constexpr Pose operator*(const Pose& inner) const {
        return {ToOuter(inner.position), rotation * inner.rotation, Scale(scale, inner.scale)};
    }

    /// The reverse of operator*: `outer` in this pose's space.
    constexpr Pose ToInner(const Pose& outer) const {
        return {ToInner(outer.position), rotation.Inverse() * outer.rotation, Scale(InverseScale(), outer.scale)};
    }

    /// An axis scaled to nothing stays nothing.
    constexpr Vec3 InverseScale() const {
        return {scale.x != 0.0f ? 1.0f / scale.x : 0.0f, scale.y != 0.0f ? 1.0f / scale.y : 0.0f,
                scale.z != 0.0f ? 1.0f / scale.z : 0.0f};
    }
};

/// A level pose that faces `yaw` degrees.
inline Pose At(Vec3 position, float yaw = 0.0f) {
    return {position, Quat::Yaw(yaw)};
}

}  // namespace Platform
