/*
 * Synthesises the sounds of things in the street, from water and leaves to a ringing phone and
 * breaking crates. Each function sums noise, tones and debris into one Signal. Add, Drive, Shape
 * and the filters change the signal they are called on, so their order matters: a layer added
 * after a Drive or a Shape is not touched by it. StreetRecipes pairs each Sound with its function.
 */
#include "content/sound/synth/Recipe.h"

namespace Corvid::Content::Synth {
namespace {

Signal Splash(Take& take) {
    Signal splash;
    splash.Add(Thump(0.2f, 105), 0.6f);
    splash.Add(take.Noise(1.1f).BandPass({1200, 3000, 2200, 1500}, 0.6f).Decay(0.03f), 1.0f);
    for (int bubble = 0; bubble < 30; ++bubble) {
        const float hertz = take.Range(350, 1500);
        const float when = take.Range(0.08f, 0.9f);
        // Later bubbles are fainter: the level falls from 0.3 * 0.92 = 0.276 at 0.08 seconds to
        // 0.03 at 0.9. Each one slides up in pitch, for example from 1000 to 1700 hertz.
        splash.Add(Tone(0.06f, {hertz, hertz * 1.7f}).Decay(0.003f), 0.3f * (1.0f - when), when);
    }
    return splash;
}

/// A clapper between two gongs: two rings and a pause.
Signal PhoneRing(Take&) {
    constexpr float kStrokeTime = 0.045f;
    Signal phone;
    // Strokes alternate between the two gongs. The second ring's last stroke falls at 0.72 + 9 *
    // 0.045 = 1.125 seconds, which leaves the rest of the 2.6 second loop for the ringing to die
    // away and the pause.
    for (const float ring : {0.02f, 0.72f})
        for (int i = 0; i < 10; ++i) phone.Add(Bell(0.4f, i % 2 ? 1180 : 1490), 1.0f, ring + i * kStrokeTime);
    return phone.Reverb(0.4f, 0.1f).Wrap(2.6f);
}

Signal ElectricFizz(Take& take) {
    Signal arc = Tone(1.3f, 100, Wave::Saw).HighPass(900).Drive(5);
    // The shape falls on hum and hiss together, so both flicker as one arc. The sparks are added
    // afterwards and keep their own timing.
    arc.Add(take.Noise(1.3f).HighPass(3500).Flutter(100, 1), 0.6f)
        .Shape({0, 1, 0.2f, 0.9f, 1, 0.1f, 0.7f, 0.1f, 0.4f, 0});
    return arc.Add(take.Debris(1.2f, 30, 4000, 1.5f), 1.2f).LowPass(8000);
}

Signal CashMachineCrash(Take& take) {
    Signal crash = Thump(0.3f, 95);
    crash.Add(take.Clang(0.8f, 290), 0.8f);
    crash.Add(take.Burst(0.3f, {2400, 800}), 1.0f).Drive(2.5f);
    return crash.Add(take.Debris(1.0f, 45, 4600, 50), 0.45f, 0.1f).Reverb(0.5f, 0.12f);
}

Signal Leaves(Take& take) {
    Signal leaves = take.Debris(0.7f, 170, 4000, 1.2f);
    return leaves.Add(take.Noise(0.7f).BandPass(2600, 0.6f), 0.8f).Shape({0, 1, 1, 0.7f, 0.4f, 0});
}

Signal CrateCrash(Take& take) {
    Signal crash = Thump(0.16f, 130 * take.Detune(0.1f));
    crash.Add(take.Debris(0.12f, 14, 1900, 2), 1.0f);
    // The splinters above come first and short, at 1900; these are lower, longer and slightly
    // later, and Drive then acts on the whole sum.
    return crash.Add(take.Debris(0.65f, 20, 520, 12), 1.0f, 0.02f).Drive(2).Reverb(0.3f, 0.1f);
}

Signal RangeTargetHit(Take& take) {
    return take.Clang(0.55f, 760).Drive(1).Add(take.Burst(0.03f, 2500), 0.7f);
}

}  // namespace

Recipes StreetRecipes() {
    // TargetDing sums bells at 1568 and 1574 hertz, which beat against each other six times a
    // second.
    return {
        {Sound::Splash, -16, Splash},
        {Sound::PhoneRing, -18, PhoneRing},
        {Sound::CashMachineCrash, -12, CashMachineCrash},
        {Sound::ElectricFizz, -21, ElectricFizz},
        {Sound::Leaves, -23, Leaves},
        {Sound::TargetDing, -16, [](Take&) { return Bell(1.3f, 1568).Add(Bell(1.1f, 1574), 0.5f).Reverb(0.8f, 0.2f); }},
        {Sound::RangeTargetHit, -16, RangeTargetHit},
        {Sound::CrateCrash, -14, CrateCrash},
    };
}

}  // namespace Corvid::Content::Synth
