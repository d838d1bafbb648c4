/*
 * Designs the five long guns from overlapping plates, rods and turned parts, all placed from the
 * middle of the grip. Four start from the shared Handle; the shotgun does without it, as its stock
 * narrows into the grip, and brings its own guard. GunModels lists where the muzzles and left-hand
 * grips are, so changes to a barrel or fore-end here have to be carried over there.
 */
#include "content/weapons/Gunsmith.h"

namespace Corvid::Content {

void Gunsmith::Shotgun() {
    Slab(kWalnut, 0.044f,
         {{0.04f, 0.085f},
          {-0.05f, 0.04f},
          {-0.09f, 0.055f},
          {-0.28f, 0.04f},
          {-0.28f, -0.085f},
          {-0.035f, -0.018f},
          {0.04f, 0.028f}});
    // Overlaps the stock by 0.002 and is wider, so it caps the end.
    Block(kPolymer, 0.046f, {-0.3f, -0.088f}, {-0.278f, 0.043f});
    Slab(kBlued, 0.046f, {{0.03f, 0.025f}, {0.2f, 0.025f}, {0.2f, 0.102f}, {0.06f, 0.102f}, {0.03f, 0.085f}});
    Wire(kPolymer, {{0.035f, 0.025f}, {0.045f, -0.004f}, {0.09f, -0.004f}, {0.1f, 0.025f}}, 0.005f);
    Barrel(kBlued, 0.08f, 0.2f, 0.68f, 0.018f);
    Turned(kChrome, 0.043f, {{0.2f, 0.014f}, {0.6f, 0.014f}}, 6);
    Turned(kWalnut, 0.042f, {{0.23f, 0.022f}, {0.25f, 0.03f}, {0.41f, 0.03f}, {0.43f, 0.022f}});
    // One block wider than the receiver, 0.054 against 0.046, so it shows on both sides.
    Block(kRed, 0.054f, {0.09f, 0.05f}, {0.16f, 0.078f});
    Block(kBrass, 0.008f, {0.655f, 0.095f}, {0.668f, 0.108f});
}

void Gunsmith::Apc9() {
    Handle(kPolymer);
    Slab(kSand, 0.05f, {{-0.06f, 0.04f}, {0.3f, 0.04f}, {0.32f, 0.06f}, {0.32f, 0.11f}, {-0.06f, 0.11f}});
    // The magazine's top is 0.005 above the receiver's underside, which hides the joint.
    Slab(kPolymer, 0.024f, {{0.1f, 0.045f}, {0.112f, -0.14f}, {0.148f, -0.14f}, {0.138f, 0.045f}});
    Post(kPolymer, {0.24f, 0.045f});
    Barrel(kPolymer, 0.078f, 0.32f, 0.47f, 0.024f);
    Block(kBlued, 0.02f, {-0.22f, 0.07f}, {-0.06f, 0.092f});
    Slab(kSand, 0.034f, {{-0.245f, 0.105f}, {-0.245f, -0.02f}, {-0.22f, -0.02f}, {-0.19f, 0.105f}});
    Block(kPolymer, 0.02f, {-0.04f, 0.108f}, {0.3f, 0.118f});
    Slab(kBlued, 0.034f,
         {{0.04f, 0.115f}, {0.12f, 0.115f}, {0.12f, 0.165f}, {0.085f, 0.165f}, {0.075f, 0.135f}, {0.04f, 0.135f}});
}

void Gunsmith::M16() {
    Handle(kPolymer);
    Slab(kBlued, 0.044f,
         {{-0.05f, 0.04f}, {0.09f, 0.04f}, {0.095f, 0.01f}, {0.17f, 0.02f}, {0.18f, 0.105f}, {-0.05f, 0.105f}});
    Slab(kPolymer, 0.042f, {{-0.05f, 0.102f}, {-0.29f, 0.102f}, {-0.29f, -0.04f}, {-0.05f, 0.05f}});
    Slab(kChrome, 0.024f, {{0.1f, 0.02f}, {0.112f, -0.105f}, {0.178f, -0.092f}, {0.165f, 0.025f}});
    // Goes up and over along the outside, then back along the inside, which leaves the opening
    // under the carrying handle. Both feet are at 0.1, just below the receiver's top at 0.105.
    Slab(kBlued, 0.018f,
         {{-0.03f, 0.1f},
          {-0.025f, 0.16f},
          {0.15f, 0.148f},
          {0.17f, 0.1f},
          {0.145f, 0.1f},
          {0.135f, 0.13f},
          {0.005f, 0.135f},
          {0.005f, 0.1f}});
    Turned(kPolymer, 0.078f, {{0.18f, 0.036f}, {0.46f, 0.025f}}, 6);
    Turned(kBlued, 0.08f, {{0.46f, 0.01f}, {0.64f, 0.01f}}, 6);
    Barrel(kBlued, 0.08f, 0.63f, 0.68f, 0.015f);
    Slab(kBlued, 0.012f, {{0.465f, 0.085f}, {0.52f, 0.085f}, {0.515f, 0.155f}, {0.503f, 0.155f}});
}

void Gunsmith::Ak47() {
    Handle(kWalnut);
    Slab(kBlued, 0.044f, {{-0.05f, 0.035f}, {0.21f, 0.035f}, {0.21f, 0.11f}, {-0.02f, 0.105f}, {-0.05f, 0.08f}});
    Slab(kWalnut, 0.04f, {{-0.05f, 0.08f}, {-0.28f, 0.06f}, {-0.28f, -0.055f}, {-0.05f, 0.035f}});
    // Down the rear edge and up the front one; both bend forward, so the outline is not convex.
    Slab({.color = Color::Hex(0xD0722E)}, 0.028f,
         {{0.1f, 0.04f},
          {0.112f, -0.04f},
          {0.15f, -0.115f},
          {0.205f, -0.165f},
          {0.243f, -0.115f},
          {0.2f, -0.072f},
          {0.174f, -0.02f},
          {0.168f, 0.04f}});
    Slab(kWalnut, 0.048f, {{0.21f, 0.03f}, {0.37f, 0.045f}, {0.37f, 0.112f}, {0.21f, 0.116f}});
    // Ends at 0.072, inside the barrel, whose axis is at 0.07.
    Wire(kBlued, {{0.37f, 0.1f}, {0.45f, 0.1f}, {0.48f, 0.072f}}, 0.011f);
    Barrel(kBlued, 0.07f, 0.37f, 0.62f, 0.012f);
    Slab(kBlued, 0.014f, {{0.555f, 0.075f}, {0.59f, 0.075f}, {0.588f, 0.13f}, {0.574f, 0.13f}});
}

void Gunsmith::Sniper() {
    Handle(kDrab);
    Slab(kDrab, 0.048f, {{-0.04f, 0.035f}, {0.4f, 0.035f}, {0.43f, 0.072f}, {-0.04f, 0.078f}});
    Slab(kDrab, 0.042f,
         {{-0.03f, 0.075f},
          {-0.1f, 0.07f},
          {-0.12f, 0.1f},
          {-0.29f, 0.1f},
          {-0.29f, -0.06f},
          {-0.23f, -0.06f},
          {-0.16f, 0.015f},
          {-0.03f, 0.035f}});
    Block(kPolymer, 0.028f, {0.1f, -0.02f}, {0.175f, 0.04f});
    Turned(kBlued, 0.078f, {{-0.03f, 0.022f}, {0.2f, 0.022f}, {0.24f, 0.015f}, {0.84f, 0.011f}}, 6);
    Barrel(kPolymer, 0.078f, 0.83f, 0.9f, 0.02f);
    Turned(kPolymer, 0.145f,
           {{-0.05f, 0.024f}, {0.0f, 0.024f}, {0.02f, 0.016f}, {0.16f, 0.016f}, {0.21f, 0.033f}, {0.27f, 0.033f}});
    // The lens begins where the tube ends and sticks out 0.005, or the tube's closed end would
    // hide it.
    Turned({.color = Color::Hex(0x6FC3F0), .gloss = 0.8f}, 0.145f, {{0.27f, 0.027f}, {0.275f, 0.02f}});
    // The mounts run from 0.09, inside the barrel's thick part, to 0.135, inside the scope's tube,
    // whose underside is at 0.129.
    for (const float at : {0.03f, 0.13f}) Block(kChrome, 0.02f, {at, 0.09f}, {at + 0.02f, 0.135f});
    for (const float aside : {-0.02f, 0.02f}) Wire(kChrome, {{0.4f, 0.04f}, {0.6f, 0.02f}}, 0.006f, aside);
}

}  // namespace Corvid::Content
