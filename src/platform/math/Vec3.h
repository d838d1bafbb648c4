#pragma once

#include "platform/math/Scalar.h"

namespace Platform {

/// Metres, in a left-handed space: +x right, +y up, +z forward.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// A tiny vector normalises to zero.
    Vec3 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec3{};
    }

    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }

    /// The horizontal part.
    constexpr Vec3 Flat() const { return WithY(0.0f); }

    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }

    /// Equal within 1e-5, and far from the origin within a few float spacings: a position that went through a parent's
    /// space and back must still compare equal, or a walk to a door handle would never arrive.
    constexpr bool operator==(Vec3 o) const { return (*this - o).LengthSquared() < 1e-10f + 1e-12f * LengthSquared(); }
};

inline constexpr Vec3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr float DistanceSquared(Vec3 a, Vec3 b) {
    return (a - b).LengthSquared();
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

/// Lands exactly on `goal` once it is within `maxStep`.
inline Vec3 MoveTowards(Vec3 from, Vec3 goal, float maxStep) {
    const float distance = Distance(from, goal);
    return distance <= maxStep || distance == 0.0f ? goal : from + (goal - from) * (maxStep / distance);
}

inline Vec3 ClampLength(Vec3 v, float maxLength) {
    return MoveTowards(kZero, v, maxLength);
}

/// The part of `v` that lies along `axis`.
constexpr Vec3 Project(Vec3 v, Vec3 axis) {
    const float lengthSquared = axis.LengthSquared();
    return lengthSquared > 1e-12f ? axis * (Dot(v, axis) / lengthSquared) : kZero;
}

constexpr Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

/// Degrees between two directions; 0 when either is zero.
inline float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(a.LengthSquared() * b.LengthSquared());
    return lengths < 1e-15f ? 0.0f : std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

/// The heading of a direction in degrees within [-180, 180]: 0 along +z, 90 along +x.
inline float YawOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

}  // namespace Platform
