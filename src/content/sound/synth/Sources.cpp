/*
 * Makes the raw sounds that recipes build on, from filtered noise and from tones. Noise and the
 * random choices draw on the Take's one generator, so a seed repeats a sound only while the order
 * of draws stays the same. Tone, Thump and Bell draw nothing.
 */
#include "content/sound/synth/Sources.h"

#include <cmath>

namespace Corvid::Content::Synth {
namespace {

/// A sawtooth whose corner is rounded over one sample, against aliasing.
float Saw(float phase, float step) {
    const float plain = 2.0f * phase - 1.0f;
    // The jump from 1 to -1 becomes a curve through 0: at phase 0 the correction lifts -1 to 0,
    // and just before phase 1 it lowers 1 to 0.
    if (phase < step) return plain + std::pow(1.0f - phase / step, 2.0f);
    if (phase > 1.0f - step) return plain - std::pow(1.0f + (phase - 1.0f) / step, 2.0f);
    return plain;
}

float Sample(Wave wave, float phase, float step) {
    if (wave == Wave::Sine) return std::sin(kTurn * phase);
    if (wave == Wave::Saw) return Saw(phase, step);
    // Two saws half a cycle apart cancel each other's slope, leaving -1 in the first half and 1 in
    // the second.
    return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
}

}  // namespace

float Take::Detune(float spread) const {
    constexpr float kGoldenAngle = 2.4f;
    // Variant 0 gets exactly 1, and variant 1 with a spread of 0.1 about 1.07. No dice are used,
    // so a call does not disturb later draws.
    return 1.0f + spread * std::sin(kGoldenAngle * variant);
}

Signal Take::Noise(float seconds) {
    Signal noise(seconds);
    for (float& sample : noise.samples) sample = Range(-1.0f, 1.0f);
    return noise;
}

Signal Take::Burst(float seconds, const Contour& hertz, float resonance) {
    // The decay comes after the filter so that it also fades the ring-out.
    return Noise(seconds).BandPass(hertz, resonance).Decay();
}

Signal Take::Clang(float seconds, float hertz) {
    constexpr float kHighest = 0.42f * kRate;
    Signal clang;
    // Stops below 13440 hertz, short of half the sample rate, where partials would fold back as
    // false tones.
    for (int partial = 0; partial < 7 && hertz < kHighest; ++partial) {
        const float weight = 1.0f / (1.0f + 0.35f * partial);
        clang.Add(Tone(seconds * weight, hertz).Decay(), weight);
        hertz *= Range(1.2f, 1.6f);
    }
    return clang;
}

Signal Take::Clack(float hertz) {
    return Burst(0.03f, hertz, 1.5f).Drive(1.5f).Add(Clang(0.07f, hertz * 0.6f), 0.6f);
}

Signal Take::Debris(float seconds, int grains, float hertz, float resonance) {
    Signal debris;
    for (int i = 0; i < grains; ++i) {
        // The power crowds the grains towards the start: a draw of 0.5 lands at about 0.31 of the
        // length.
        const float when = std::pow(Range(0.0f, 1.0f), 1.7f);
        const float pitch = hertz * Range(0.5f, 1.7f);
        const float level = Range(0.3f, 1.0f) * (1.0f - 0.9f * when);
        debris.Add(Burst(0.02f + 0.003f * resonance, pitch, resonance), level, when * seconds);
    }
    return debris;
}

Signal Tone(float seconds, const Contour& hertz, Wave wave) {
    Signal tone(seconds);
    // Adding up the phase step by step keeps the wave unbroken while the pitch moves.
    double phase = 0.0;
    for (int i = 0; i < tone.Size(); ++i) {
        const float step = hertz.At(i, tone.Size()) / kRate;
        tone.samples[i] = Sample(wave, static_cast<float>(phase), step);
        phase = std::fmod(phase + step, 1.0);
    }
    return tone;
}

Signal Thump(float seconds, float hertz) {
    return Tone(seconds, Contour{2.0f, 1.0f, 0.75f, 0.62f, 0.55f, 0.5f, 0.5f}.Scaled(hertz)).Decay();
}

Signal Bell(float seconds, float hertz) {
    return Tone(seconds, hertz)
        .Decay(0.002f)
        .Add(Tone(seconds * 0.6f, hertz * 2.0f).Decay(), 0.3f)
        .Add(Tone(seconds * 0.25f, hertz * 4.2f).Decay(), 0.15f);
}

}  // namespace Corvid::Content::Synth
