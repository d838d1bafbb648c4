/*
 * Lays out four small guns as side profiles. Each method starts with Handle and adds plates, boxes
 * and a barrel in one shared frame, where a point's first number runs towards the muzzle and its
 * second upwards. Parts are placed by fixed figures and often overlap a little, so moving one may
 * open a gap or bury its neighbour.
 */
#include "content/weapons/Gunsmith.h"

namespace Corvid::Content {

void Gunsmith::Pistol() {
    Handle(kPolymer);
    Slab(kPolymer, 0.032f, {{-0.045f, 0.056f}, {-0.02f, 0.036f}, {0.17f, 0.036f}, {0.18f, 0.056f}});
    Slab(kChrome, 0.038f, {{-0.04f, 0.054f}, {0.19f, 0.054f}, {0.19f, 0.098f}, {-0.03f, 0.098f}});
    Block(kBlued, 0.03f, {0.05f, 0.082f}, {0.09f, 0.1f});
    Block(kPolymer, 0.02f, {-0.024f, 0.096f}, {-0.01f, 0.107f});
    Block(kPolymer, 0.007f, {0.168f, 0.096f}, {0.182f, 0.107f});
    Barrel(kBlued, 0.075f, 0.18f, 0.2f, 0.012f);
}

void Gunsmith::Revolver() {
    Handle(kWalnut);
    Slab(kChrome, 0.028f, {{-0.025f, 0.04f}, {0.115f, 0.035f}, {0.115f, 0.11f}, {0.015f, 0.11f}});
    Turned(kBlued, 0.072f, {{0.028f, 0.024f}, {0.036f, 0.034f}, {0.095f, 0.034f}}, 6);
    Barrel(kChrome, 0.088f, 0.11f, 0.3f, 0.016f);
    Slab(kChrome, 0.018f, {{0.11f, 0.052f}, {0.22f, 0.056f}, {0.24f, 0.08f}, {0.11f, 0.08f}});
    Slab(kRed, 0.007f, {{0.26f, 0.1f}, {0.295f, 0.1f}, {0.292f, 0.122f}});
    Slab(kBlued, 0.01f, {{-0.008f, 0.07f}, {0.012f, 0.095f}, {-0.03f, 0.118f}});
}

void Gunsmith::Uzi() {
    Handle(kPolymer);
    Block(kBlued, 0.024f, {-0.03f, -0.18f}, {0.008f, -0.06f});
    Block(kBlued, 0.052f, {-0.11f, 0.04f}, {0.17f, 0.115f});
    Block(kPolymer, 0.06f, {0.095f, 0.03f}, {0.165f, 0.08f});
    // Both feet start at 0.11, which is 0.005 under the body's top at 0.115, so no gap shows. For
    // -0.1 the foot spans -0.1 to -0.07 and tapers to -0.094 to -0.078.
    for (const float at : {-0.1f, 0.135f})
        Slab(kPolymer, 0.026f, {{at, 0.11f}, {at + 0.03f, 0.11f}, {at + 0.022f, 0.138f}, {at + 0.006f, 0.138f}});
    Block(kChrome, 0.018f, {0.03f, 0.11f}, {0.05f, 0.13f});
    Turned(kChrome, 0.08f, {{0.17f, 0.022f}, {0.19f, 0.019f}}, 6);
    Barrel(kBlued, 0.08f, 0.19f, 0.24f, 0.011f);
}

void Gunsmith::Scorp() {
    Handle(kWalnut);
    Slab(kBlued, 0.042f, {{-0.04f, 0.04f}, {0.17f, 0.04f}, {0.2f, 0.06f}, {0.2f, 0.1f}, {-0.03f, 0.1f}});
    Slab(kPolymer, 0.024f,
         {{0.098f, 0.045f}, {0.104f, -0.03f}, {0.13f, -0.1f}, {0.168f, -0.084f}, {0.144f, -0.02f}, {0.14f, 0.045f}});
    Barrel(kChrome, 0.075f, 0.2f, 0.29f, 0.01f);
    Wire(kChrome, {{-0.035f, 0.075f}, {-0.045f, 0.125f}, {0.2f, 0.135f}, {0.232f, 0.095f}}, 0.006f);
    // Its outline lies inside the body's, so it shows only because it is wider, 0.046 against
    // 0.042.
    Block(kBrass, 0.046f, {0.09f, 0.066f}, {0.125f, 0.086f});
}

}  // namespace Corvid::Content
