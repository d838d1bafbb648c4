#pragma once

#include "platform/math/Vec3.h"

namespace Platform {

/// A rotation. All angles are degrees: positive yaw turns +z towards +x, positive pitch tips the nose down.
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    /// Applied about z (roll), then x (pitch), then y (yaw).
    static Quat Euler(float pitch, float yaw, float roll);
    static Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quat Yaw(float degrees) { return AngleAxis(degrees, kUp); }
    static Quat AngleAxis(float degrees, Vec3 axis);

    /// Turns +z onto `forward`. Looking along zero gives no rotation.
    static Quat Look(Vec3 forward, Vec3 up = kUp);

    /// The shortest rotation that turns one direction onto another.
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Pitch, yaw and roll, each in [0, 360).
    Vec3 ToEuler() const;

    /// The heading alone.
    Quat Levelled() const { return Yaw(ToEuler().y); }

    Quat Normalized() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w); }

    /// First `o`, then this.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2.0f;
        return v + twice * w + Cross(axis, twice);
    }

    /// The same rotation, whichever sign it is written with.
    bool operator==(Quat o) const { return std::abs(x * o.x + y * o.y + z * o.z + w * o.w) > 1.0f - 1e-6f; }
};

constexpr float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Degrees between two rotations.
float Angle(Quat a, Quat b);

/// Both take the short way round. Lerp is cheaper, and not quite even in speed.
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);

/// Lands exactly on `goal` once it is within `maxDegrees`.
Quat RotateTowards(Quat from, Quat goal, float maxDegrees);

}  // namespace Platform
