/*
 * Synthesises cries, punches, footsteps and swimming strokes. A cry starts as a train of pulses
 * from Folds, which Voice sends through three moving band filters, one for each formant, so the
 * same Cry serves both throats. Random draws from the Take vary length, pitch and roughness, while
 * its variant number picks the vowel. PeopleRecipes pairs each Sound with the function or Voice
 * that makes it.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "content/sound/synth/Recipe.h"

namespace Corvid::Content::Synth {
namespace {

struct Throat {
    float pitch;  ///< Hertz of the raised voice.
    float size;   ///< Scales the formants.
};

constexpr Throat kMale{150, 1.0f};
constexpr Throat kFemale{310, 1.18f};

/// The first three formants, in hertz.
using Vowel = std::array<float, 3>;

constexpr Vowel kAh{800, 1250, 2650};
constexpr Vowel kUh{620, 1150, 2450};
constexpr Vowel kEh{620, 1750, 2550};
constexpr Vowel kOh{500, 860, 2500};

struct Cry {
    float seconds;
    Contour pitch;  ///< Times the throat's.
    Contour effort;
    float rasp;
    // Must not be empty, since the variant number is taken modulo its size. With fewer vowels than
    // variants they repeat: variant 2 of a scream gives 2 % 2 = 0, which is kAh again.
    std::vector<Vowel> vowels;  ///< Taken in turn by the variants.
};

const Cry kHurt{0.26f, {1.05f, 1.3f, 1.1f, 0.8f}, {0, 1, 0.9f, 0.6f, 0.25f, 0}, 0.35f, {kUh, kAh, kOh, kEh}};
const Cry kScream{1.0f, {1.5f, 2.4f, 2.55f, 2.5f, 2.35f, 1.7f}, {0, 0.9f, 1, 1, 0.9f, 0.8f, 0.4f, 0}, 0.3f, {kAh, kEh}};
const Cry kDeath{
    0.9f, {1.5f, 1.7f, 1.3f, 1, 0.7f, 0.5f}, {0, 1, 0.9f, 0.7f, 0.5f, 0.3f, 0.15f, 0}, 0.55f, {kAh, kUh, kOh}};
const Cry kBurning{2.2f,
                   {1.8f, 2.6f, 2.7f, 2.1f, 2.5f, 2.9f, 2.6f, 2.0f, 2.6f, 2.3f, 1.5f},
                   {0, 1, 1, 1, 0.8f, 0.05f, 0.9f, 1, 1, 0.7f, 0.05f, 0.9f, 0.8f, 0.4f, 0},
                   0.5f,
                   {kAh, kEh}};

/// The vocal folds. No two periods are alike in length or strength; that is what tells a voice from a buzzer.
Signal Folds(Take& take, const Cry& cry, float seconds, float hertz) {
    constexpr float kOpenShare = 0.55f, kWaverHertz = 6.5f;
    Signal folds(seconds);
    float drift = 0.0f, lastFlow = 0.0f;
    for (int start = 0; start < folds.Size();) {
        // A random walk that is pulled back to zero. A step adds at most 0.012, so drift stays
        // within 0.012 / (1 - 0.93), about 0.17. Even with waver and jitter added, the factor on
        // the pitch below stays well above zero.
        drift = 0.93f * drift + take.Range(-0.012f, 0.012f);
        const float waver = 0.02f * std::sin(kTurn * kWaverHertz * start / kRate);
        const float jitter = cry.rasp * take.Range(-0.05f, 0.05f);
        // Pitch is read once per period, at its start: 150 hertz times a contour value of 1.3
        // gives 195 hertz, or about 5.1 milliseconds. The pitch has to stay far below the sample
        // rate, because a period of zero samples would never move start forward.
        const int period = SamplesIn(1.0f / (hertz * cry.pitch.At(start, folds.Size()) * (1 + drift + waver + jitter)));
        const float strength = 1.0f - cry.rasp * take.Range(0.0f, 1.0f);
        for (int i = 0; i < period && start + i < folds.Size(); ++i) {
            const float open = std::min(1.0f, i / (kOpenShare * period));
            // Rises gently, peaks at open = 2/3 and falls to zero at open = 1, which is reached
            // after 55% of the period. The folds stay shut for the rest.
            const float flow = strength * open * open * (1.0f - open);
            // The first term is the slope of the flow, steepest just as the folds close.
            // Multiplying by period keeps low and high voices at a similar level, as a longer
            // period has smaller steps. The noise is scaled by flow, so it stops while the folds
            // are shut.
            folds.samples[start + i] = (flow - lastFlow) * period + cry.rasp * flow * take.Range(-4.0f, 4.0f);
            lastFlow = flow;
        }
        start += period;
    }
    return folds;
}

struct Voice {
    Throat throat;
    // Held by reference, so the Cry must outlive the recipe. The constants above do; a temporary
    // would not.
    const Cry& cry;

    Signal operator()(Take& take) const {
        constexpr float kFormantLevels[] = {1.0f, 0.75f, 0.35f};
        const Contour mouth{0.85f, 1.03f, 1.05f, 1.0f, 0.85f};
        const Signal folds = Folds(take, cry, cry.seconds / take.Detune(0.15f), throat.pitch * take.Detune(0.14f));
        const Vowel& vowel = cry.vowels[take.variant % cry.vowels.size()];
        Signal voice;
        voice.Add(Signal(folds).LowPass(450), 0.3f);
        // Each formant filters its own copy of folds. For kFemale the first formant of kAh is 800
        // * 1.18 = 944 hertz, and mouth starts it at 0.85 of that, about 802, before opening and
        // closing again.
        for (std::size_t i = 0; i < vowel.size(); ++i)
            voice.Add(Signal(folds).BandPass(mouth.Scaled(vowel[i] * throat.size), 6.0f + 2 * i), kFormantLevels[i]);
        return voice.Shape(cry.effort).Drive(1.6f).LowPass(5000).Reverb(0.3f, 0.07f);
    }
};

Signal Punch(Take& take) {
    Signal punch;
    punch.Add(take.Noise(0.07f).BandPass({500, 1500}, 1.5f).Shape({0, 0.4f, 1, 0}), 0.15f);
    punch.Add(Thump(0.17f, 120 * take.Detune(0.15f)), 1.0f, 0.05f);
    return punch.Add(take.Burst(0.08f, {1700, 500}, 0.8f), 0.9f, 0.05f).Drive(2.5f);
}

/// The heel, then the sole.
Signal Step(Take& take) {
    const float detune = take.Detune(0.18f);
    Signal step = Thump(0.06f, 120 * detune);
    step.Add(take.Burst(0.05f, 850 * detune, 1.4f), 0.9f);
    step.Add(take.Burst(0.07f, 1900 * detune), 0.35f, 0.045f * detune);
    return step.Add(take.Debris(0.07f, 5, 4200, 2), 0.1f, 0.01f);
}

Signal SwimStroke(Take& take) {
    Signal stroke = take.Noise(0.65f).BandPass({450, 1400, 900, 600}).Flutter(13, 0.4f).Shape({0, 1, 0.5f, 0.2f, 0});
    // The droplets are set against the stroke's own peak, so the balance holds however much level
    // the filter and the shape have left.
    return stroke.Add(take.Debris(0.5f, 22, 1100, 18), 0.6f * stroke.Peak(), 0.12f);
}

}  // namespace

Recipes PeopleRecipes() {
    return {
        {Sound::Punch, -13, Punch},
        {Sound::Step, -28, Step},
        {Sound::SwimStroke, -24, SwimStroke},
        {Sound::MaleHurt, -17, Voice{kMale, kHurt}},
        {Sound::MaleScream, -17, Voice{kMale, kScream}},
        {Sound::MaleDeath, -17, Voice{kMale, kDeath}},
        {Sound::MaleBurning, -17, Voice{kMale, kBurning}},
        {Sound::FemaleHurt, -18, Voice{kFemale, kHurt}},
        {Sound::FemaleScream, -18, Voice{kFemale, kScream}},
        {Sound::FemaleDeath, -18, Voice{kFemale, kDeath}},
        {Sound::FemaleBurning, -18, Voice{kFemale, kBurning}},
    };
}

}  // namespace Corvid::Content::Synth
