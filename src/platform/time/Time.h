#pragma once

#include <cstdint>

/// The game clock, which follows the time scale, and the real clock, which does not. Both advance once a frame.
namespace Platform::Time {

inline constexpr float kStep = 0.02f;  ///< Seconds of game time in a physics step.

/// Seconds that this frame lasts; inside a step, the step time.
float Delta();
float RealDelta();

/// Seconds since the application started.
float Now();
float RealNow();

/// Seconds of game time since the active scene was loaded.
float SinceSceneLoad();

/// At 0, frames go on with a game delta of 0 and no step runs. A change shows in the next frame's delta.
float Scale();
void SetScale(float scale);

/// The number of frames begun so far.
std::uint64_t Frame();

}  // namespace Platform::Time
