#pragma once

/// The speeds, in metres a second, that people move at and that their gaits are made for.
namespace Corvid::Content::Pace {

inline constexpr float kRun = 5.0f;
inline constexpr float kStrollShare = 0.2f;  ///< Of a run.
inline constexpr float kSprint = 7.5f;
inline constexpr float kCrouch = 1.8f;
inline constexpr float kAim = 2.0f;

/// Metres that a swimmer's root lies under the surface.
inline constexpr float kSwimDepth = 0.9f;

}  // namespace Corvid::Content::Pace
