#pragma once

/// Drawing settings that the game changes.
namespace Platform::Graphics {

inline constexpr int kQualityLevels = 3;

/// A level outside the range is clamped to it.
int Quality();
void SetQuality(int level);

/// Thick fog. Without it there is still haze towards the render distance. Off in every new scene.
bool Fog();
void SetFog(bool on);

}  // namespace Platform::Graphics
