#pragma once

#include "content/kit/Outline.h"
#include "content/sky/Sea.h"

/// The island. Points of its plan are Vec2s of (x, z): x runs east and z north.
namespace Corvid::Content::City {

inline constexpr float kStreetLevel = 7.0f;
inline constexpr float kKerbHeight = 0.12f;
inline constexpr float kGroundLevel = kStreetLevel + kKerbHeight;  ///< Of pavements and all that lies behind them.
using Content::kSeaLevel;
inline constexpr float kSeaBed = -4.0f;
inline constexpr float kWorldBorder = 950.0f;

inline constexpr float kPavementWidth = 4.5f;
inline constexpr float kKerbWidth = 0.4f;  ///< A kerb is a ramp, since nobody can climb a step.

constexpr Vec3 Lift(Vec2 point, float height = kGroundLevel) {
    return {point.x, height, point.y};
}

constexpr Vec2 Plan(Vec3 point) {
    return {point.x, point.z};
}

/// A quarter turn clockwise.
constexpr Vec2 RightOf(Vec2 heading) {
    return {heading.y, -heading.x};
}

inline float Bearing(Vec2 heading) {
    return YawOf(Lift(heading, 0.0f));
}

inline Vec2 Heading(float bearing) {
    return {std::sin(bearing * kDegToRad), std::cos(bearing * kDegToRad)};
}

/// Rolling noise from 0 to 1 whose hills are about `size` metres across.
inline float Swell(Vec2 point, float size) {
    const Vec2 p = point / size;
    return 0.5f + 0.25f * (std::sin(p.x * 2.1f + 1.7f * std::sin(p.y * 1.3f)) +
                           std::sin(p.y * 2.7f + 1.3f * std::sin(p.x * 1.9f)));
}

}  // namespace Corvid::Content::City
