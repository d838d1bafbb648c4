/*
 * Synthesises gunfire, launchers, explosions, reloading and bullet impacts. Gun, Blast and Launch
 * each hold the numbers of one weapon or explosion and build its sound when called with a Take, so
 * a new weapon of a known kind needs only a new row in WeaponRecipes. Within a sound the loud
 * layers are summed first and driven together, and quieter details usually follow, out of the
 * distortion's reach. Barrels is shared by the three minigun motor sounds and the gunship's gun.
 */
#include "content/sound/synth/Recipe.h"

namespace Corvid::Content::Synth {
namespace {

/// A shot is a crack, the blast behind it, a thump, the gun's action, and the street's answer.
struct Gun {
    float blastHertz;
    float blastTime;
    float thumpHertz;
    float crack;       ///< Level, beside a blast of 1.
    // Used twice: as the length of the low noise behind the shot and as the length of the reverb.
    float tail;        ///< Seconds.
    float actionTime;  ///< Seconds after the shot at which the bolt or the pump is heard.

    Signal operator()(Take& take) const {
        // One draw serves both blast and thump, so a variant shifts them together and the weapon
        // keeps its character.
        const float detune = take.Detune(0.08f);
        Signal shot;
        shot.Add(take.Noise(0.018f).HighPass(2200).Decay(0.0001f), crack);
        // The band sweeps down from 1.6 to 0.4 times blastHertz: for the Pistol's 1500 that is
        // 2400 to 600 hertz before detuning.
        shot.Add(take.Burst(blastTime, Contour{1.6f, 0.8f, 0.5f, 0.4f}.Scaled(blastHertz * detune), 0.8f), 1.0f);
        shot.Add(Thump(blastTime * 1.1f, thumpHertz * detune), 0.6f).Drive(3.5f);
        shot.Add(take.Clack(2300), 0.14f, actionTime);
        // The second half of the action follows in proportion. For the Shotgun the clacks come at
        // 0.42 and 0.42 * 1.35 = 0.567 seconds.
        shot.Add(take.Clack(1700), 0.12f, actionTime * 1.35f);
        shot.Add(take.Noise(tail).LowPass({1800, 600, 300}).Decay(0.03f), 0.2f);
        return shot.Reverb(tail, 0.16f);
    }
};

struct Blast {
    float seconds;
    float thumpHertz;
    // How many pieces of debris fall, starting a quarter of a second after the bang.
    int rubble;

    Signal operator()(Take& take) const {
        Signal blast;
        blast.Add(take.Burst(0.14f, {2500, 700}, 0.6f), 0.8f);
        blast.Add(take.Noise(seconds * 0.5f).LowPass({2600, 700, 350, 200}).Decay(0.004f), 1.0f);
        blast.Add(Thump(seconds * 0.35f, thumpHertz * take.Detune(0.12f)), 0.7f);
        // Drive here covers the crack, both noises and the thump. The rubble comes after it and
        // stays distinct.
        blast.Add(take.Noise(seconds).LowPass({700, 350, 180}).Flutter(7, 0.4f).Decay(0.12f), 1.0f).Drive(3.5f);
        blast.Add(take.Debris(seconds * 0.6f, rubble, 1800, 3), 0.14f, 0.25f);
        return blast.Reverb(seconds * 0.6f, 0.25f);
    }
};

struct Launch {
    float seconds;
    float kick;

    Signal operator()(Take& take) const {
        Signal launch = take.Noise(seconds).BandPass({700, 2600, 1700, 1000, 600}, 1.3f).Flutter(37, 0.3f).Decay(0.06f);
        // The hiss is driven before the low rumble joins it, and the return below drives the full
        // mix once more.
        launch.Drive(2).Add(take.Noise(seconds).LowPass(300).Decay(0.02f), 0.6f);
        // Sets the level of both this burst and the thump below, so it alone decides how hard the
        // launch starts: 1.2 for the Rpg and 0.5 for RocketLaunch.
        launch.Add(take.Burst(0.12f, 900), kick);
        return launch.Add(Thump(0.25f, 85), kick).Drive(1.8f).Reverb(0.8f, 0.15f);
    }
};

Signal GrenadeLauncher(Take& take) {
    Signal shot = Thump(0.22f, 150 * take.Detune(0.06f));
    shot.Add(take.Burst(0.2f, {520, 330}, 9), 0.9f);
    shot.Add(take.Burst(0.04f, 1800), 0.5f).Drive(2);
    return shot.Add(take.Clack(1500), 0.2f, 0.3f).Reverb(0.5f, 0.12f);
}

/// One puff; the flamethrower overlaps them into a roar.
Signal Flame(Take& take) {
    Signal puff = take.Noise(0.55f).LowPass({500, 1100, 600, 300}).Drive(2);
    puff.Add(take.Noise(0.5f).BandPass(3200, 0.6f), 0.2f);
    // Silent at both ends, so overlapping puffs blend without clicks.
    return puff.Add(take.Debris(0.45f, 12, 2600, 2), 0.35f).Shape({0, 1, 0.9f, 0.6f, 0.3f, 0.1f, 0});
}

/// The minigun's motor and barrels, at speeds from 0 to 1.
Signal Barrels(float seconds, const Contour& speed) {
    // All three tones follow the same speed curve and stay in proportion. At speed 1 they run at
    // 420, 1260 and 40 hertz, each a whole number of cycles in a one-second loop.
    Signal motor = Tone(seconds, speed.Scaled(420), Wave::Saw).LowPass(2400);
    motor.Add(Tone(seconds, speed.Scaled(1260)), 0.3f);
    return motor.Add(Tone(seconds, speed.Scaled(40), Wave::Saw).BandPass(1500, 4), 4.0f);
}

Signal GunshipMinigun(Take& take) {
    constexpr int kRounds = 32;
    Signal fire;
    for (int i = 0; i < kRounds; ++i) {
        const Signal round = take.Burst(0.07f, {1700, 600}, 0.7f).Drive(2).Add(Thump(0.06f, 130), 0.8f);
        // Without the cast, i / kRounds would be an integer 0 and all rounds would fall on the
        // first instant. The last round starts at 31 / 32 = 0.969 seconds and rings past the end,
        // which the Wrap below has to deal with.
        fire.Add(round, take.Range(0.8f, 1.0f), static_cast<float>(i) / kRounds);
    }
    return fire.Add(Barrels(1, 1.0f), 0.15f).Reverb(0.5f, 0.25f).Wrap(1).Drive(2);
}

/// The magazine out, a new one in, and the slide back and forth.
Signal Reload(Take& take) {
    Signal reload = take.Clack(2100);
    reload.Add(take.Noise(0.14f).BandPass({2600, 1500}, 3).Shape({0, 1, 0}), 0.3f, 0.05f);
    // The new magazine, 0.48 seconds in and with a thump for its weight. The slide follows as a
    // scrape at 0.72 and two clacks at 0.8 and 0.92.
    reload.Add(take.Clack(1300).Add(Thump(0.06f, 200), 0.7f), 1.3f, 0.48f);
    reload.Add(take.Noise(0.1f).BandPass({1800, 3400}, 3).Shape({0, 1, 0}), 0.4f, 0.72f);
    reload.Add(take.Clack(2700), 0.8f, 0.8f);
    return reload.Add(take.Clack(1800), 1.4f, 0.92f).Reverb(0.2f, 0.08f);
}

Signal ReloadRocket(Take& take) {
    Signal reload = take.Clack(1100);
    reload.Add(take.Noise(0.5f).BandPass({450, 600, 950}, 7).Shape({0, 0.7f, 1, 0}), 0.6f, 0.15f);
    reload.Add(take.Clang(0.3f, 310).Add(Thump(0.12f, 130), 2), 1.4f, 0.65f);
    return reload.Add(take.Clack(1900), 0.9f, 0.92f);
}

Signal BulletImpact(Take& take) {
    Signal impact = take.Burst(0.06f, 1700 * take.Detune(0.3f)).Drive(2).Add(Thump(0.05f, 220), 0.5f);
    impact.Add(take.Debris(0.16f, 7, 3500, 3), 0.25f, 0.02f);
    // Variants count from 0, so this is the fourth and last that the catalogue lists. With a count
    // below 4 no impact would ricochet.
    const bool ricochets = take.variant == 3;
    if (ricochets) impact.Add(take.Burst(0.45f, {4200, 2600, 1900}, 40), 0.5f, 0.015f);
    return impact;
}

Signal TankGun(Take& take) {
    // A Gun with a very low thump and a long tail. Its action is heard at 0.8 seconds, and the
    // clang below starts just before that, at 0.75.
    Signal shot = Gun{520, 0.6f, 62, 1.0f, 1.8f, 0.8f}(take);
    return shot.Add(take.Clang(0.6f, 240), 0.12f, 0.75f);
}

}  // namespace

Recipes WeaponRecipes() {
    return {
        {Sound::Pistol, -12, Gun{1500, 0.13f, 160, 0.8f, 0.55f, 0.06f}},
        {Sound::Revolver, -10, Gun{950, 0.26f, 115, 0.9f, 0.95f, 0.3f}},
        {Sound::Uzi, -14, Gun{1900, 0.075f, 190, 0.6f, 0.3f, 0.035f}},
        {Sound::Scorp, -14, Gun{2600, 0.06f, 235, 0.8f, 0.28f, 0.03f}},
        {Sound::Shotgun, -9, Gun{700, 0.36f, 88, 0.7f, 0.9f, 0.42f}},
        {Sound::Apc9, -14, Gun{1150, 0.085f, 165, 0.35f, 0.32f, 0.04f}},
        {Sound::M16, -12, Gun{1750, 0.12f, 135, 1.3f, 0.55f, 0.045f}},
        {Sound::Ak47, -12, Gun{900, 0.16f, 110, 0.9f, 0.6f, 0.055f}},
        {Sound::Sniper, -9, Gun{1200, 0.3f, 80, 1.5f, 1.7f, 0.6f}},
        {Sound::Minigun, -14, Gun{1300, 0.07f, 120, 0.8f, 0.25f, 0.02f}},
        {Sound::GrenadeLauncher, -12, GrenadeLauncher},
        {Sound::Rpg, -11, Launch{1.5f, 1.2f}},
        {Sound::Flame, -18, Flame},
        {Sound::MinigunSpinUp, -20,
         [](Take&) {
             // Ends at speed 1 and full level, where the constant MinigunSpin takes over;
             // MinigunSpinDown starts from the same point. Changing one of these ends alone would
             // make the pitch jump between the three.
             return Barrels(0.6f, {0.15f, 0.6f, 0.87f, 1}).Shape({0.2f, 0.8f, 1, 1});
         }},
        {Sound::MinigunSpin, -20, [](Take&) { return Barrels(1, 1.0f).Wrap(1); }},
        {Sound::MinigunSpinDown, -20,
         [](Take&) {
             return Barrels(1.1f, {1, 0.55f, 0.28f, 0.1f}).Shape({1, 0.7f, 0});
         }},
        {Sound::Reload, -22, Reload},
        {Sound::ReloadRocket, -20, ReloadRocket},
        {Sound::EmptyClick, -25, [](Take& take) { return take.Clack(3000).Add(Thump(0.03f, 500), 0.5f, 0.035f); }},
        {Sound::TankGun, -8, TankGun},
        {Sound::GunshipMinigun, -13, GunshipMinigun},
        {Sound::RocketLaunch, -12, Launch{1.2f, 0.5f}},
        {Sound::Explosion, -8, Blast{2.2f, 66, 30}},
        {Sound::BigExplosion, -7, Blast{3.8f, 50, 70}},
        {Sound::BulletImpact, -20, BulletImpact},
    };
}

}  // namespace Corvid::Content::Synth
