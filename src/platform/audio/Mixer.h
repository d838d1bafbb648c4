/*
 * Volume in decibels by group; the enumerators index AudioSystem's `levels`, so both must agree.
 */
#pragma once

namespace Platform {

enum class MixerGroup { SFX, UI, Music };

namespace Mixer {

inline constexpr float kSilence = -80.0f;  ///< Decibels.

void SetLevel(MixerGroup group, float decibels);
float Level(MixerGroup group);

}  // namespace Mixer
}  // namespace Platform
