/*
 * Works on raw samples: mixing, filtering, envelopes, saturation, echoes and loops. The operations
 * change the signal in place and return it, so their order in a chain matters. Filter and Reverb
 * make the signal longer, while Shape and Decay stretch their curve over whatever length they
 * find. Add, Drive and Reverb measure levels against Peak, so a layer's loudness before mixing
 * does not matter.
 */
#include "content/sound/synth/Signal.h"

#include <algorithm>
#include <cmath>

namespace Corvid::Content::Synth {

int SamplesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

float Contour::At(int sample, int length) const {
    // Samples past the length, such as a filter's ring-out, hold the last point. The return also
    // keeps index + 1 inside the list. With three points and a length of 100, sample 75 gives
    // place 1.5, halfway between the second and third.
    if (sample >= length || points_.size() == 1) return points_.back();
    const double place = static_cast<double>(sample) / length * static_cast<double>(points_.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(points_[index], points_[index + 1], static_cast<float>(place - std::floor(place)));
}

Contour Contour::Scaled(float factor) const {
    Contour scaled = *this;
    for (float& point : scaled.points_) point *= factor;
    return scaled;
}

float Signal::Peak() const {
    float peak = 1e-9f;  // So that silence can be divided by it.
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal& Signal::Add(const Signal& layer, float level, float start) {
    const int offset = SamplesIn(start);
    // A layer that peaks at 0.5, added at level 0.3, gets a gain of 0.6. What is already in the
    // signal keeps its level.
    const float gain = level / layer.Peak();
    samples.resize(std::max(Size(), offset + layer.Size()));
    for (int i = 0; i < layer.Size(); ++i) samples[offset + i] += gain * layer.samples[i];
    return *this;
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
Signal& Signal::Filter(Band band, const Contour& hertz, float resonance) {
    constexpr float kRingOut = 0.02f;
    constexpr int kRetuneEvery = 8;
    // Taken before the tail is added, so that the contour spans the original sound and not the
    // ring-out.
    const int length = Size();
    samples.resize(length + SamplesIn(kRingOut));
    const float damping = 1.0f / resonance;
    float g = 0.0f, middleState = 0.0f, lowState = 0.0f;
    for (int i = 0; i < Size(); ++i) {
        // The tangent is renewed on one sample in eight to save work. The cap of 0.47, or 15040
        // hertz, keeps it short of half the sample rate, where the tangent runs off to infinity.
        if (i % kRetuneEvery == 0) g = std::tan(0.5f * kTurn * std::min(hertz.At(i, length) / kRate, 0.47f));
        const float high = (samples[i] - (damping + g) * middleState - lowState) / (1.0f + g * (damping + g));
        const float middle = g * high + middleState;
        const float low = g * middle + lowState;
        middleState = middle + g * high;
        lowState = low + g * middle;
        samples[i] = band == Band::Low ? low : band == Band::Middle ? middle : high;
    }
    return *this;
}

Signal& Signal::Shape(const Contour& gain) {
    for (int i = 0; i < Size(); ++i) samples[i] *= gain.At(i, Size());
    return *this;
}

Signal& Signal::Decay(float attack) {
    constexpr float kFall = 5.0f;  // Nepers over the whole length.
    const float end = std::exp(-kFall);
    for (int i = 0; i < Size(); ++i) {
        const float rise = std::min(1.0f, i / (attack * kRate));
        // Taking off the end value, about 0.007, makes the curve reach zero instead of stopping
        // with a click.
        samples[i] *= rise * (std::exp(-kFall * i / Size()) - end);
    }
    return *this;
}

Signal& Signal::Flutter(float hertz, float depth) {
    for (int i = 0; i < Size(); ++i) samples[i] *= 1.0f - depth * 0.5f * (1.0f - std::cos(kTurn * hertz * i / kRate));
    return *this;
}

Signal& Signal::Drive(float amount) {
    // Dividing by the peak makes the saturation depend on the amount alone. The result peaks at
    // tanh(amount), about 0.76 for 1.
    const float gain = amount / Peak();
    for (float& sample : samples) sample = std::tanh(gain * sample);
    return *this;
}

// Damped combs side by side, smeared by all-passes in a row.
Signal& Signal::Reverb(float seconds, float level) {
    constexpr float kDamping = 0.45f, kDiffusion = 0.6f;
    const int length = Size() + SamplesIn(seconds);
    Signal wet;
    wet.samples.resize(length);
    for (const int delay : {941, 1153, 1361, 1607, 1879, 2213}) {
        // The loss for one trip round the comb, chosen so that the trips within `seconds` add up
        // to 60 decibels. For one second and a delay of 1607 it is about 0.71.
        const float feedback = std::pow(0.001f, delay / (seconds * kRate));
        std::vector<float> line(delay);
        float damped = 0.0f;
        for (int i = 0; i < length; ++i) {
            // Reads what was stored one delay ago, before the next line overwrites that slot.
            // Blending with the previous value makes high tones die sooner than low ones.
            damped = std::lerp(line[i % delay], damped, kDamping);
            line[i % delay] = (i < Size() ? samples[i] : 0.0f) + feedback * damped;
            wet.samples[i] += damped;
        }
    }
    for (const int delay : {347, 113, 41}) {
        std::vector<float> line(delay);
        for (int i = 0; i < length; ++i) {
            const float delayed = line[i % delay];
            line[i % delay] = wet.samples[i] + kDiffusion * delayed;
            wet.samples[i] = delayed - kDiffusion * line[i % delay];
        }
    }
    return Add(wet, level * Peak());
}

Signal& Signal::Wrap(float seconds) {
    const int length = SamplesIn(seconds);
    // The remainder folds a tail longer than the loop round more than once: with a length of 100,
    // samples 130 and 230 both land on 30. A signal shorter than the loop is padded with silence
    // by the resize.
    for (int i = length; i < Size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

}  // namespace Corvid::Content::Synth
