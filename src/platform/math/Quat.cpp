/*
 * Builds, reads back and blends rotations, with glm doing the trigonometric conversions and Slerp.
 * Directions are normalised first, and input without a usable direction gives the identity instead
 * of NaN.
 */
#include "platform/math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace Platform {
namespace {

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}
glm::quat ToGlm(Quat q) {
    // The glm constructor takes w first, while Quat keeps it last.
    return {q.w, q.x, q.y, q.z};
}
Quat FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

/// Rounding noise just below zero must read as 0, not as 359.99999.
float ReadBack(float radians) {
    const float degrees = radians * kRadToDeg;
    return std::abs(degrees) < 1e-4f ? 0.0f : Repeat(degrees, 360.0f);
}

}  // namespace

Quat Quat::Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = axis.Normalized();
    return unit == kZero ? Quat{} : FromGlm(glm::angleAxis(degrees * kDegToRad, ToGlm(unit)));
}

Quat Quat::Look(Vec3 forward, Vec3 up) {
    const Vec3 ahead = forward.Normalized();
    if (ahead == kZero) return {};
    const Vec3 right = Cross(up, ahead).Normalized();
    // `up` lies along `ahead`, so it cannot settle the roll.
    if (right == kZero) return FromTo(kForward, ahead);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(ahead, right)), ToGlm(ahead)))).Normalized();
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    const Vec3 a = from.Normalized();
    const Vec3 b = to.Normalized();
    if (a == kZero || b == kZero) return {};
    const float cosine = Dot(a, b);
    // Opposite directions have no cross product to turn about, so any perpendicular axis serves.
    // It comes from kRight when `a` is nearly vertical, where kUp would project to almost nothing.
    if (cosine < -0.999999f) return AngleAxis(180.0f, ProjectOnPlane(std::abs(a.y) < 0.9f ? kUp : kRight, a));
    const Vec3 axis = Cross(a, b);
    // Adding 1 to the cosine halves the angle once normalised: at 90 degrees the axis has length 1
    // and w is 1, which gives 0.707 each, the sine and cosine of 45.
    return Quat{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Vec3 Quat::ToEuler() const {
    const Vec3 right = *this * kRight;
    const Vec3 forward = *this * kForward;
    const float level = forward.Flat().Length();
    // Pitch stays within 90 degrees of level, so a nose 30 degrees up reads as 330.
    const float pitch = ReadBack(std::atan2(-forward.y, level));
    // Pointing straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (level < 1e-4f) return {pitch, ReadBack(std::atan2(-right.z, right.x)), 0.0f};
    return {pitch, ReadBack(std::atan2(forward.x, forward.z)), ReadBack(std::atan2(right.y, (*this * kUp).y))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-6f ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

float Angle(Quat a, Quat b) {
    // The dot product is the cosine of half the angle. Its sign is dropped because q and -q are
    // one rotation, and the cap at 1 keeps rounding from making acos return NaN.
    return a == b ? 0.0f : 2.0f * std::acos(std::min(std::abs(Dot(a, b)), 1.0f)) * kRadToDeg;
}

Quat Slerp(Quat from, Quat to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized();
}

Quat Lerp(Quat from, Quat to, float t) {
    const float keep = 1.0f - Clamp01(t);
    // Flipping `to` when the signs disagree takes the short way round.
    const float take = Clamp01(t) * Sign(Dot(from, to));
    return Quat{from.x * keep + to.x * take, from.y * keep + to.y * take, from.z * keep + to.z * take,
                from.w * keep + to.w * take}
        .Normalized();
}

Quat RotateTowards(Quat from, Quat goal, float maxDegrees) {
    const float angle = Angle(from, goal);
    return angle <= maxDegrees || angle == 0.0f ? goal : Slerp(from, goal, maxDegrees / angle);
}

}  // namespace Platform
