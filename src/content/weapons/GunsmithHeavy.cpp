/*
 * Designs the heavy guns and two projectiles. Parts are simply pushed into each other, and the
 * overlaps close the joints. The projectiles and the minigun's barrels are modelled about the
 * forward axis through their own origin, so they can be used alone; the rocket and the barrels are
 * also set into their guns with Within.
 */
#include "content/weapons/Gunsmith.h"

namespace Corvid::Content {

void Gunsmith::GrenadeLauncher() {
    Handle(kPolymer);
    Block(kBlued, 0.04f, {-0.04f, 0.035f}, {0.1f, 0.11f});
    Turned(kSand, 0.045f, {{0.085f, 0.06f}, {0.1f, 0.082f}, {0.22f, 0.082f}, {0.235f, 0.06f}}, 6);
    Turned(kPolymer, 0.045f, {{0.145f, 0.086f}, {0.175f, 0.086f}}, 6);
    // Runs 0.04 above the drum's axis, in line with its upper part, and starts 0.005 inside it.
    Barrel(kBlued, 0.085f, 0.23f, 0.48f, 0.035f);
    Block(kPolymer, 0.024f, {0.02f, 0.11f}, {0.36f, 0.135f});
    Slab(kBrass, 0.024f, {{0.06f, 0.135f}, {0.1f, 0.135f}, {0.1f, 0.19f}, {0.088f, 0.19f}});
    Post(kPolymer, {0.28f, 0.055f});
    Turned(kBlued, 0.075f, {{-0.2f, 0.016f}, {-0.04f, 0.016f}}, 6);
    Slab(kSand, 0.04f, {{-0.14f, 0.1f}, {-0.27f, 0.1f}, {-0.27f, -0.035f}, {-0.235f, -0.035f}, {-0.14f, 0.05f}});
}

void Gunsmith::RocketLauncher() {
    constexpr float kBore = 0.12f;
    Handle(kPolymer);
    Block(kBlued, 0.03f, {-0.02f, 0.045f}, {0.1f, 0.1f});
    Post(kPolymer, {0.19f, 0.07f});
    Block(kBlued, 0.03f, {0.17f, 0.06f}, {0.21f, 0.1f});
    Turned(kBlued, kBore, {{-0.62f, 0.066f}, {-0.48f, 0.03f}, {0.33f, 0.03f}, {0.35f, 0.036f}});
    Turned(kWalnut, kBore, {{-0.38f, 0.034f}, {-0.35f, 0.045f}, {-0.07f, 0.045f}, {-0.04f, 0.034f}});
    Block(kPolymer, 0.016f, {0.04f, 0.14f}, {0.07f, 0.2f});
    Block(kPolymer, 0.01f, {0.29f, 0.14f}, {0.305f, 0.195f});
    // The rocket's tail sits at z = 0.3, 0.05 inside the tube, and its tip at 0.3 + 0.4 = 0.7,
    // which is the muzzle listed in GunModels.
    m_.Within({{0.0f, kBore, 0.3f}}, [&] { Rocket(); });
}

void Gunsmith::Rocket() {
    Turned(kDrab, 0.0f, {{0.0f, 0.02f}, {0.1f, 0.022f}, {0.19f, 0.06f}, {0.25f, 0.06f}, {0.36f, 0.018f}});
    Turned(kRed, 0.0f, {{0.36f, 0.018f}, {0.4f, 0.008f}});
}

void Gunsmith::Grenade() {
    // Case and shell meet at z = 0 with the same radius, 0.04.
    Turned(kBrass, 0.0f, {{-0.06f, 0.04f}, {0.0f, 0.04f}});
    Turned(kDrab, 0.0f, {{0.0f, 0.04f}, {0.045f, 0.036f}, {0.07f, 0.014f}});
}

void Gunsmith::Flamethrower() {
    Handle(kPolymer);
    Post(kPolymer, {0.26f, 0.06f});
    Block(kBlued, 0.05f, {-0.08f, 0.042f}, {0.3f, 0.112f});
    Turned(kRed, 0.165f, {{-0.17f, 0.025f}, {-0.14f, 0.062f}, {0.12f, 0.062f}, {0.15f, 0.025f}});
    Turned(kBrass, 0.165f, {{-0.03f, 0.065f}, {0.01f, 0.065f}});
    Wire(kPolymer, {{0.15f, 0.165f}, {0.26f, 0.18f}, {0.36f, 0.15f}, {0.4f, 0.09f}}, 0.012f);
    // Widens to 0.04 at 0.55, where the barrel takes over at 0.042.
    Turned(kChrome, 0.08f, {{0.3f, 0.018f}, {0.52f, 0.018f}, {0.55f, 0.04f}});
    Barrel(kBlued, 0.08f, 0.55f, 0.7f, 0.042f);
    Wire(kBrass, {{0.32f, 0.05f}, {0.52f, 0.025f}, {0.71f, 0.025f}, {0.735f, 0.045f}}, 0.007f);
    Turned({.color = Color::Hex(0x6FC3FF), .glow = 1.0f}, 0.052f, {{0.73f, 0.004f}, {0.745f, 0.012f}, {0.785f, 0.001f}},
           4);
}

void Gunsmith::Minigun() {
    MinigunBody();
    // The barrels are built round height 0 and lowered here to the axis that the body uses
    // directly.
    m_.Within({kUp * kMinigunAxis}, [&] { MinigunBarrels(); });
}

void Gunsmith::MinigunBody() {
    Handle(kPolymer);
    Wire(kBlued, {{0.0f, 0.05f}, {0.1f, 0.06f}, {0.14f, 0.02f}}, 0.016f);
    Wire(kBlued, {{-0.02f, -0.07f}, {0.12f, -0.09f}}, 0.014f);
    Turned(kBlued, kMinigunAxis, {{0.09f, 0.055f}, {0.11f, 0.08f}, {0.36f, 0.08f}, {0.4f, 0.058f}});
    Wire(kPolymer, {{0.19f, 0.03f}, {0.215f, 0.12f}, {0.325f, 0.12f}, {0.35f, 0.03f}}, 0.014f);
    Block(kDrab, 0.13f, {0.15f, -0.25f}, {0.34f, -0.11f});
    Block(kBrass, 0.134f, {0.19f, -0.2f}, {0.3f, -0.17f});
}

void Gunsmith::MinigunBarrels() {
    constexpr int kBarrels = 6;
    // Six thin rods on a circle of 0.036, starting at 0.4 where the housing ends. Their outermost
    // point, 0.036 + 0.012 = 0.048, stays inside the clamps' 0.057.
    for (const Vec2 place : Ellipse({0.036f, 0.036f}, kBarrels))
        Turned(kChrome, place.y, {{0.4f, 0.012f}, {0.9f, 0.012f}}, 4, place.x);
    for (const float at : {0.58f, 0.82f}) Turned(kPolymer, 0.0f, {{at, 0.057f}, {at + 0.035f, 0.057f}});
}

}  // namespace Corvid::Content
