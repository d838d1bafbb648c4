#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Square(float value) {
    return value * value;
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero and above, -1 below.
constexpr float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

/// Like every interpolation here, clamps its factor to [0, 1].
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` (0) and `to` (1), clamped.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Interpolates with a cubic ease at both ends.
constexpr float SmoothStep(float from, float to, float t) {
    const float u = Clamp01(t);
    return from + (to - from) * u * u * (3.0f - 2.0f * u);
}

/// Lands exactly on `goal` once it is within `maxStep`.
inline float MoveTowards(float from, float goal, float maxStep) {
    return std::abs(goal - from) <= maxStep ? goal : from + Sign(goal - from) * maxStep;
}

/// Wraps `value` into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

/// The shortest turn from one angle to another, in degrees within (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

inline float MoveTowardsAngle(float from, float goal, float maxStep) {
    const float delta = DeltaAngle(from, goal);
    return std::abs(delta) <= maxStep ? goal : from + Sign(delta) * maxStep;
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-6f});
}

/// Cuts the fraction off. Values beyond the range of an int stop at its ends, and NaN gives 0.
int TruncateToInt(float value);

/// Sends halves to even.
inline int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

/// Follows `goal` like a critically damped spring that settles in about `smoothTime`; `velocity` is its state.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float delta);
float SmoothDampAngle(float current, float goal, float& velocity, float smoothTime, float delta);

}  // namespace Platform
