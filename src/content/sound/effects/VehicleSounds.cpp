/*
 * Synthesises engines, rotors, tyres, horns, doors and crashes. The steady sounds are built over
 * kLoop seconds and end in a Wrap of that length, so their repeating parts have to fit it a whole
 * number of times or the seam would be heard. Motor is the common engine: most vehicles use it
 * with their own numbers, while Boat and Tank call it and lay water or tracks on top. One-shot
 * sounds such as Crash and EngineStart follow no such rule.
 */
#include "content/sound/synth/Recipe.h"

namespace Corvid::Content::Synth {
namespace {

/// Seconds. Every steady tone in a loop makes a whole number of cycles in it.
constexpr float kLoop = 2.0f;

/// An engine is a train of bangs that ring in its exhaust. Unequal cylinders give it its growl.
struct Motor {
    // Times kLoop, this should be a multiple of the number of cylinders, so that the firing order
    // runs on across the seam. EngineSports makes 152 * 2 = 304 bangs, which is 38 rounds of its 8
    // cylinders.
    int bangsPerSecond;
    // Must not be empty, as the bang number is taken modulo its size.
    std::vector<float> cylinders;  ///< The strength of each, in firing order.
    float exhaustHertz;
    float rasp;
    float brightness;  ///< Hertz.

    Signal operator()(Take& take) const {
        const float period = 1.0f / bangsPerSecond;
        Signal bangs;
        for (int i = 0; i < bangsPerSecond * kLoop; ++i) {
            const float strength = cylinders[i % cylinders.size()];
            // In periods, not seconds. A weak cylinder also fires late: a strength of 0.5 gives
            // 0.15 of a period, which at 84 bangs a second is about 1.8 milliseconds, plus a
            // little random delay.
            const float lag = (1.0f - strength) * 0.3f + take.Range(0.0f, 0.03f);
            // The tone lasts 1.4 periods, so each bang is still ringing when the next one starts.
            const Signal bang = Tone(period * 1.4f, exhaustHertz, Wave::Saw).Add(take.Noise(period), rasp).Decay();
            bangs.Add(bang, strength * take.Range(0.88f, 1.0f), (i + lag) * period);
        }
        // Adds a filtered copy of the bangs to themselves, since filtering bangs directly would
        // lose the original.
        bangs.Add(Signal(bangs).BandPass(exhaustHertz * 3.7f, 2), 1.0f);
        bangs.HighPass(exhaustHertz * 0.5f);
        return bangs.Wrap(kLoop).Drive(2.4f).LowPass(brightness).Wrap(kLoop);
    }
};

Signal Boat(Take& take) {
    Signal boat = Motor{66, {1, 0.6f, 0.85f}, 140, 0.5f, 1300}(take);
    boat.Add(take.Noise(kLoop).BandPass(1500, 0.5f).Flutter(1.5f, 0.4f), 0.4f);
    return boat.Add(take.Debris(kLoop, 50, 600, 14), 0.2f).Wrap(kLoop);
}

Signal Tank(Take& take) {
    // Pitch alternates every 2 links and the accent comes every 3, so the pattern repeats after 6.
    // The 18 links hold it three times, which keeps it unbroken at the seam.
    constexpr int kLinks = 18;
    Signal tank = Motor{42, {1, 0.7f, 0.9f, 0.6f, 0.95f, 0.75f}, 78, 0.7f, 900}(take);
    for (int i = 0; i < kLinks; ++i)
        tank.Add(take.Clang(0.14f, i % 2 ? 520 : 690), i % 3 ? 0.2f : 0.32f, i * kLoop / kLinks);
    return tank.Add(take.Noise(kLoop).BandPass(2300, 30).Flutter(1.5f, 1), 0.08f).Wrap(kLoop);
}

/// The starter turns the engine over until it catches.
Signal EngineStart(Take& take) {
    Signal start = take.Clack(1500).Shape(0.3f);
    start.Add(Tone(0.6f, {130, 190, 205}, Wave::Saw).BandPass(750).Flutter(9, 0.85f).Shape({0.5f, 1, 1, 1, 0}), 0.6f,
              0.05f);
    Signal revs = Tone(1.2f, {30, 105, 95, 68, 55, 53}, Wave::Saw).LowPass({500, 1200, 600, 400}, 2);
    // The noise goes in before Flutter, so it pulses together with the engine tone.
    revs.Add(take.Noise(1.2f).LowPass(700), 0.5f).Flutter(24, 0.4f).Drive(2).Shape({0, 1, 0.9f, 0.7f, 0.5f, 0.3f, 0});
    // The starter runs from 0.05 to 0.65 seconds, so the engine catches while it is still turning.
    return start.Add(revs, 1.0f, 0.45f);
}

Signal Rotor(Take& take) {
    // Fifteen slaps a second over kLoop. The number is even, so strong and weak slaps still
    // alternate where the loop restarts.
    constexpr int kBlades = 30;
    Signal rotor;
    for (int i = 0; i < kBlades; ++i) {
        const Signal slap = take.Burst(0.09f, {700, 250}).Drive(1.5f).Add(Thump(0.1f, 78), 1.0f);
        rotor.Add(slap, i % 2 ? 0.8f : 1.0f, i * kLoop / kBlades);
    }
    rotor.Add(take.Noise(kLoop).LowPass(900), 0.3f);
    // 92 hertz makes 184 whole cycles in kLoop.
    rotor.Add(Tone(kLoop, 92, Wave::Saw).LowPass(600), 0.12f);
    return rotor.Add(take.Noise(kLoop).BandPass(3300, 35), 0.08f).Wrap(kLoop).Drive(1.5f);
}

Signal Boost(Take& take) {
    Signal jet = take.Noise(kLoop).LowPass(380).Flutter(27, 0.4f).Drive(1.5f);
    jet.Add(take.Noise(kLoop).BandPass(2100, 0.8f), 0.6f);
    return jet.Add(take.Noise(kLoop).BandPass(3900, 25), 0.2f).Wrap(kLoop);
}

Signal Skid(Take& take) {
    // Ends on the value it starts from, so the squeal does not jump in pitch when the loop
    // restarts.
    const Contour wander{1, 1.05f, 0.97f, 1.03f, 0.95f, 1.06f, 0.99f, 1.04f, 1};
    Signal skid;
    // Higher bands are quieter: the level 900 / hertz is about 1.02 at 880 hertz and 0.34 at 2650.
    for (const float hertz : {880.0f, 1130.0f, 1790.0f, 2650.0f})
        skid.Add(take.Noise(kLoop).BandPass(wander.Scaled(hertz), 55), 900 / hertz);
    return skid.Add(take.Noise(kLoop).BandPass(600, 0.6f), 0.3f).Wrap(kLoop).Drive(2);
}

/// The blow, buckling panels, and glass.
Signal Crash(Take& take) {
    Signal crash = Thump(0.3f, 80 * take.Detune(0.15f));
    crash.Add(take.Burst(0.4f, {1500, 500}, 0.6f), 1.0f);
    crash.Add(take.Clang(0.55f, 210 * take.Detune(0.25f)), 0.55f);
    // Drive acts on all that has been summed so far. The glass is added after it and stays clear
    // of the distortion.
    crash.Add(take.Debris(0.3f, 24, 750, 6), 0.8f).Drive(3);
    return crash.Add(take.Debris(0.7f, 28, 5200, 35), 0.25f, 0.07f).Reverb(0.5f, 0.14f);
}

/// Two reeds a third apart.
struct Horn {
    float hertz;
    float seconds;

    Signal operator()(Take& take) const {
        const float low = hertz * take.Detune(0.25f);
        // Both reeds come from the same detuned low, so the interval between them holds in every
        // variant: 400 hertz goes with 498.
        Signal horn = Tone(seconds, low, Wave::Saw).Add(Tone(seconds, low * 1.245f, Wave::Saw), 0.9f).Drive(2);
        horn.Add(Signal(horn).BandPass(low * 5, 3), 0.8f).LowPass(3600);
        return horn.Shape({0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f, 0}).Reverb(0.35f, 0.1f);
    }
};

Signal Siren(Take&) {
    constexpr float kWail = 4.0f;
    // Starts and ends at 640 hertz, so one wail leads into the next.
    const Contour wail{640, 1050, 1280, 1380, 1400, 1200, 980, 790, 640};
    return Tone(kWail, wail, Wave::Square).BandPass(1250, 0.9f).LowPass(3200).Reverb(0.7f, 0.3f).Wrap(kWail);
}

Signal DoorOpen(Take& take) {
    Signal door = take.Clack(1700).Shape(0.5f);
    door.Add(take.Clack(950).Add(Thump(0.09f, 140), 1.0f), 1.0f, 0.07f);
    return door.Add(take.Noise(0.25f).BandPass({500, 850}, 6).Shape({0, 1, 0}), 0.15f, 0.13f);
}

Signal DoorClose(Take& take) {
    Signal door = Thump(0.2f, 88);
    door.Add(take.Burst(0.12f, {600, 250}), 0.9f).Drive(2);
    return door.Add(take.Clack(1500), 0.4f, 0.025f).Reverb(0.25f, 0.08f);
}

}  // namespace

Recipes VehicleRecipes() {
    return {
        {Sound::EngineSmall, -19, Motor{88, {1, 0.7f, 0.9f, 0.65f}, 170, 0.3f, 1600}},
        {Sound::EngineSports, -17, Motor{152, {1, 0.6f, 0.9f, 1, 0.55f, 0.85f, 0.65f, 0.95f}, 235, 0.5f, 3000}},
        {Sound::EngineTruck, -17, Motor{60, {1, 0.8f, 0.9f, 0.7f, 0.95f, 0.8f}, 105, 0.9f, 1700}},
        {Sound::EngineBike, -18, Motor{84, {1, 0.5f}, 290, 0.7f, 3400}},
        {Sound::EngineBoat, -18, Boat},
        {Sound::EngineTank, -16, Tank},
        {Sound::EngineStart, -17, EngineStart},
        {Sound::Rotor, -14, Rotor},
        {Sound::Boost, -17, Boost},
        {Sound::Skid, -18, Skid},
        {Sound::Crash, -11, Crash},
        {Sound::Horn, -15, Horn{400, 0.55f}},
        {Sound::TruckHorn, -14, Horn{185, 0.9f}},
        {Sound::Siren, -18, Siren},
        {Sound::DoorOpen, -22, DoorOpen},
        {Sound::DoorClose, -16, DoorClose},
    };
}

}  // namespace Corvid::Content::Synth
