/*
 * Synthesises the sounds of pickups, clicks, messages and typing. Each recipe layers short pieces
 * such as bells, clacks and thumps into one Signal, giving a level and a start time in seconds for
 * each. Chime and Jingle are the shared parts: several pickups put a jingle or a clack first and a
 * chime after it. InterfaceRecipes pairs each Sound with the callable that makes it.
 */
#include <cmath>

#include "content/sound/synth/Recipe.h"

namespace Corvid::Content::Synth {
namespace {

/// A run of bells.
struct Chime {
    float rootHertz;
    // Steps above rootHertz, twelve to the octave: in Coins, 12 turns 1175 hertz into 2350.
    std::vector<int> semitones;
    float gap;  ///< Seconds.

    // Note i starts at i * gap. Each bell lasts 0.45 seconds, far longer than the gaps used here,
    // so the notes ring into each other. The Take goes unused, but the parameter lets a Chime
    // stand as a recipe by itself.
    Signal operator()(Take&) const {
        Signal chime;
        for (std::size_t i = 0; i < semitones.size(); ++i)
            chime.Add(Bell(0.45f, rootHertz * std::exp2(semitones[i] / 12.0f)), 1.0f, i * gap);
        return chime.Reverb(0.5f, 0.15f);
    }
};

/// Small metal things that knock together.
Signal Jingle(Take& take, int pieces, float hertz) {
    Signal jingle;
    for (int i = 0; i < pieces; ++i) {
        const Signal piece = take.Clang(0.2f, hertz * take.Range(0.85f, 1.25f));
        // The product comes before the division, which keeps it in floating point; i / pieces in
        // brackets would be an integer 0. With 8 pieces the level falls from 1 to 1 - 0.6 * 7 / 8
        // = 0.475. The random delay is at most half the 0.04 spacing, so the pieces keep their
        // order.
        jingle.Add(piece, 1.0f - 0.6f * i / pieces, 0.04f * i + take.Range(0.0f, 0.02f));
    }
    return jingle;
}

Signal Coins(Take& take) {
    Signal coins = Jingle(take, 8, 3100);
    return coins.Add(Chime{1175, {0, 4, 12}, 0.05f}(take), 0.8f, 0.05f);
}

Signal Ammo(Take& take) {
    Signal ammo = take.Clack(1400).Add(Thump(0.07f, 190), 0.8f);
    ammo.Add(Jingle(take, 3, 2300), 0.4f, 0.03f);
    return ammo.Add(take.Clack(2100), 1.3f, 0.16f);
}

Signal Armour(Take& take) {
    Signal zip = Tone(0.2f, {90, 260}, Wave::Saw).BandPass(2600, 2).Drive(2).Shape({0, 0.5f, 0.5f, 0});
    zip.Add(take.Clang(0.3f, 420).Add(Thump(0.12f, 130), 2), 1.0f, 0.19f);
    return zip.Add(Chime{392, {0, 7}, 0.08f}(take), 0.6f, 0.2f);
}

Signal Key(Take& take) {
    Signal keys = Jingle(take, 5, 4200);
    return keys.Add(Chime{880, {0, 5, 9}, 0.09f}(take), 1.0f, 0.15f);
}

/// A ratchet, and a bell for the job done.
Signal Repair(Take& take) {
    Signal ratchet;
    // Two pulls of six teeth. The last tooth of a pull comes 0.028 * 5 = 0.14 seconds in, well
    // before the second pull at 0.26.
    for (const float pull : {0.0f, 0.26f})
        for (int tooth = 0; tooth < 6; ++tooth)
            ratchet.Add(take.Clack(2000.0f + 120 * tooth), 0.6f, pull + 0.028f * tooth);
    return ratchet.Add(Chime{784, {0, 7}, 0.08f}(take), 0.8f, 0.5f);
}

Signal Typing(Take& take) {
    constexpr int kKeys = 18;
    constexpr float kKeyTime = 0.075f;
    Signal typing;
    for (int i = 0; i < kKeys; ++i) {
        const float hertz = take.Range(1700, 2600);
        const Signal key = take.Burst(0.025f, hertz, 2).Drive(1).Add(Thump(0.03f, hertz / 7), 0.5f);
        // Every fifth key is struck harder. The last key starts at 17 * 0.075 + 0.035 = 1.31
        // seconds at the latest, so with its 0.03 second thump it still ends inside the 1.35
        // second loop.
        typing.Add(key, i % 5 ? 0.7f : 1.0f, i * kKeyTime + take.Range(0.01f, 0.035f));
    }
    return typing.Wrap(kKeys * kKeyTime);
}

}  // namespace

Recipes InterfaceRecipes() {
    return {
        {Sound::Coins, -18, Coins},
        {Sound::PickupAmmo, -19, Ammo},
        {Sound::PickupHealth, -17, Chime{523, {0, 4, 7, 12}, 0.07f}},
        {Sound::PickupArmour, -17, Armour},
        {Sound::PickupStar, -17, Chime{784, {12, 7, 9, 14, 16, 19}, 0.05f}},
        {Sound::PickupKey, -17, Key},
        {Sound::PickupRepair, -17, Repair},
        {Sound::Click, -24, [](Take& take) { return Thump(0.05f, 900).Add(take.Burst(0.01f, 3500), 0.4f); }},
        {Sound::WeaponClick, -22, [](Take& take) { return take.Clack(2400).Add(Thump(0.06f, 260), 1.0f, 0.05f); }},
        {Sound::MessagePop, -20,
         [](Take&) {
             return Tone(0.09f, {380, 950}).Decay(0.004f).Add(Bell(0.3f, 1319), 0.4f, 0.06f);
         }},
        {Sound::Typing, -29, Typing},
    };
}

}  // namespace Corvid::Content::Synth
