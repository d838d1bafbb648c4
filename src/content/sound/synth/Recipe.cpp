/*
 * Makes the finished recording of a sound: finds its recipe, runs it with a take seeded from the
 * name and variant, then filters the result, wraps a loop, sets the level and trims the tail of
 * anything else. The order matters, as the level is measured on the filtered sound and the tail is
 * judged at its final loudness.
 */
#include "content/sound/synth/Recipe.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace Corvid::Content::Synth {
namespace {

constexpr float kCeiling = 0.78f;     // Leaves room for the overshoot of lossy coding.
constexpr float kKnee = 0.5f;         // Peaks above it are bent towards the ceiling.
constexpr float kHighestPeak = 1.3f;  // Before bending; more would be heard as distortion.
constexpr float kInaudible = 0.001f;
constexpr float kLowestPitch = 28.0f;

Recipe RecipeOf(const SoundEntry& entry) {
    for (const auto book :
         {WeaponRecipes, PeopleRecipes, VehicleRecipes, StreetRecipes, InterfaceRecipes, RadioRecipes, MusicRecipes}) {
        for (const Recipe& recipe : book())
            if (recipe.sound == entry.sound) return recipe;
    }
    throw std::logic_error("it has no recipe");
}

/// From the name, so that adding a sound leaves the others as they are.
unsigned SeedOf(std::string_view name, int variant) {
    auto seed = static_cast<unsigned>(variant);
    // Unsigned arithmetic wraps round on overflow. For "ab" and variant 1 the seed goes 1, 228,
    // 29966.
    for (const char letter : name) seed = seed * 131u + static_cast<unsigned>(letter);
    return seed;
}

float LoudestRms(const Signal& signal) {
    const int window = SamplesIn(0.1f);
    double energy = 0.0, most = 0.0;
    for (int i = 0; i < signal.Size(); ++i) {
        energy += signal.samples[i] * signal.samples[i];
        // The sum of squares slides along: a sample leaves it once it is a window old, so `most`
        // ends as the loudest tenth of a second.
        if (i >= window) energy -= signal.samples[i - window] * signal.samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

float Limit(float sample) {
    constexpr float kRoom = kCeiling - kKnee;
    const float over = std::abs(sample) - kKnee;
    // The curve leaves the knee with a slope of 1, so there is no kink. A sample of 0.78 becomes
    // 0.713, and one of 1.3 becomes 0.778.
    return over <= 0.0f ? sample : std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample);
}

void BringToLevel(Recording& recording, float decibels) {
    // One gain serves both channels, which keeps their balance. A level of -17 decibels aims at an
    // RMS of 0.141 in the louder one, unless a peak would pass 1.3 first.
    float gain = INFINITY;
    for (const Signal& channel : recording.channels)
        gain = std::min({gain, std::pow(10.0f, decibels / 20.0f) / LoudestRms(channel), kHighestPeak / channel.Peak()});
    for (Signal& channel : recording.channels)
        for (float& sample : channel.samples) sample = Limit(gain * sample);
}

void TrimTail(Recording& recording) {
    // The second channel is searched from the end found in the first, so both keep the longer
    // length.
    int length = 0;
    for (const Signal& channel : recording.channels)
        for (int i = length; i < channel.Size(); ++i)
            if (std::abs(channel.samples[i]) > kInaudible) length = i + 1;
    for (Signal& channel : recording.channels) channel.samples.resize(length);
}

}  // namespace

Recording Produce(const SoundEntry& entry, int variant) {
    const Recipe recipe = RecipeOf(entry);
    Take take(SeedOf(entry.name, variant), variant);
    Recording recording = recipe.make(take);
    for (Signal& channel : recording.channels) {
        const float seconds = static_cast<float>(channel.Size()) / kRate;
        channel.HighPass(kLowestPitch);
        if (entry.loops) channel.Wrap(seconds);
    }
    BringToLevel(recording, recipe.loudness);
    // A loop keeps its quiet end, since cutting it would bring the repeat in early.
    if (!entry.loops) TrimTail(recording);
    return recording;
}

}  // namespace Corvid::Content::Synth
