#pragma once

#include <random>

#include "content/sound/synth/Signal.h"

/// The raw stuff of the effects. Lengths are in seconds and pitches in hertz.
namespace Corvid::Content::Synth {

/// The making of one variant of one sound, with dice of its own.
class Take {
public:
    const int variant;

    Take(unsigned seed, int variantIndex) : variant(variantIndex), dice_(seed) {}

    float Range(float low, float high) { return low + (high - low) * static_cast<float>(dice_() >> 8) * 0x1p-24f; }

    /// A factor near 1 that differs from variant to variant, by up to `spread`.
    float Detune(float spread) const;

    Signal Noise(float seconds);

    /// A dying burst of noise around a pitch.
    Signal Burst(float seconds, const Contour& hertz, float resonance = 1.0f);

    /// Struck metal: partials out of tune with each other, from `hertz` up.
    Signal Clang(float seconds, float hertz);

    /// A latch or a switch.
    Signal Clack(float hertz);

    /// Scattered grains that thin out: rubble, glass, sparks, drops.
    Signal Debris(float seconds, int grains, float hertz, float resonance);

private:
    std::mt19937 dice_;
};

enum class Wave { Sine, Saw, Square };

Signal Tone(float seconds, const Contour& hertz, Wave wave = Wave::Sine);

/// A sine that drops in pitch as it dies: the weight of a blow.
Signal Thump(float seconds, float hertz);

Signal Bell(float seconds, float hertz);

}  // namespace Corvid::Content::Synth
