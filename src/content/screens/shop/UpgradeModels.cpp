/*
 * Builds four shop models out of simple solids. Each Build function gathers its shapes in a local
 * MeshBuilder and hands that to Show, which puts them on the object as one mesh. Paint holds for
 * the shapes that follow it, so a shape with no Paint of its own takes the last one, and the order
 * of calls matters. Markings run right through a body and a little past it, so that one solid
 * shows at the front and the back.
 */
#include "content/screens/shop/UpgradeModels.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

using namespace Palette;

void Show(Object& object, MeshBuilder& m) {
    object.Add<MeshRenderer>(m.Build(), MakeMaterial());
}

/// An upright cross that goes right through a thing `depth` thick.
void Cross(MeshBuilder& m, Vec3 centre, float size, float depth) {
    m.ChamferedBox(centre, {size, 0.34f * size, depth}, 0.005f);
    m.ChamferedBox(centre, {0.34f * size, size, depth}, 0.005f);
}

// Returns a closed curve of 28 points whose half width is `scale`: at t = 90 degrees x is 13 + 3 =
// 16, and scale / 16 brings that to `scale`. The loop stops one step short of a full turn, so the
// first point is not doubled.
Outline HeartOutline(float scale) {
    constexpr int kPoints = 28;
    Outline outline;
    for (int i = 0; i < kPoints; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / kPoints;
        const float s = std::sin(t);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The 3 * s part keeps the points spread out near the notch and the tip, where s cubed
        // alone would crowd them onto the middle line.
        outline.push_back(Vec2{13.0f * s * s * s + 3.0f * s, y + 1.5f} * (scale / 16.0f));
    }
    return outline;
}

}  // namespace

void BuildFirstAidCase(Object& object) {
    MeshBuilder m;
    m.Paint(kChalk, 0.3f).ExtrudeZ(RoundedRect({0.52f, 0.38f}, 0.05f, 3), -0.08f, 0.08f, 0.02f);
    m.Paint(kMoney.Shaded(0.75f)).ExtrudeZ(RoundedRect({0.535f, 0.395f}, 0.055f, 3), -0.012f, 0.012f);
    // At 0.176 deep against the case's 0.16, the cross stands out by 0.008 on both sides. It takes
    // the paint of the band above.
    Cross(m, kZero, 0.23f, 0.176f);
    m.Paint(kIron).Tube({{-0.1f, 0.19f, 0}, {-0.085f, 0.255f, 0}, {0.085f, 0.255f, 0}, {0.1f, 0.19f, 0}}, {0.017f});
    m.Mirrored([&] { m.Paint(kSteel, 0.7f).ChamferedBox({0.175f, 0.19f, 0}, {0.05f, 0.03f, 0.08f}, 0.006f); });
    Show(object, m);
}

void BuildVest(Object& object) {
    const Color cloth = kArmour.Shaded(0.62f);
    const Outline plate{{-0.21f, -0.26f}, {0.21f, -0.26f}, {0.22f, 0.02f},  {0.16f, 0.09f},
                        {0.15f, 0.22f},   {0.08f, 0.22f},  {0.05f, 0.15f},  {-0.05f, 0.15f},
                        {-0.08f, 0.22f},  {-0.15f, 0.22f}, {-0.16f, 0.09f}, {-0.22f, 0.02f}};
    MeshBuilder m;
    m.Paint(cloth).ExtrudeZ(plate, 0.06f, 0.12f, 0.015f);
    m.ExtrudeZ(plate, -0.12f, -0.06f, 0.015f);
    m.Mirrored([&] {
        m.Paint(cloth).ExtrudeX({{-0.11f, 0.2f},
                                 {-0.06f, 0.29f},
                                 {0.06f, 0.29f},
                                 {0.11f, 0.2f},
                                 {0.07f, 0.2f},
                                 {0.04f, 0.26f},
                                 {-0.04f, 0.26f},
                                 {-0.07f, 0.2f}},
                                0.083f, 0.147f);
        for (const float y : {-0.19f, -0.07f}) m.Paint(kIron).ChamferedBox({0.21f, y, 0}, {0.04f, 0.07f, 0.2f}, 0.01f);
    });
    for (const float x : {-0.125f, 0.0f, 0.125f}) {
        m.Paint(cloth.Shaded(0.75f)).ChamferedBox({x, -0.16f, 0.135f}, {0.105f, 0.15f, 0.05f}, 0.012f);
        m.Paint(kArmour).ChamferedBox({x, -0.105f, 0.14f}, {0.11f, 0.05f, 0.055f}, 0.01f);
    }
    m.Paint(kChalk).ChamferedBox({0, 0.04f, 0}, {0.22f, 0.055f, 0.25f}, 0.004f);
    Show(object, m);
}

void BuildHeart(Object& object) {
    std::vector<Ring> rings;
    for (const Vec2 slice :
         {Vec2{-0.1f, 0.15f}, {-0.075f, 0.22f}, {-0.028f, 0.26f}, {0.028f, 0.26f}, {0.075f, 0.22f}, {0.1f, 0.15f}}) {
        // slice.x is the depth and slice.y the half width. The slices have equally many points in
        // the same order, so that Loft can join neighbours point to point.
        rings.push_back({AtZ(HeartOutline(slice.y), slice.x)});
    }
    MeshBuilder m;
    m.Paint(kDanger, 0.5f).Loft(rings);
    Cross(m.Paint(kChalk), {0, -0.01f, 0}, 0.13f, 0.22f);
    Show(object, m);
}

void BuildEnergyCan(Object& object) {
    constexpr int kSides = 16;
    MeshBuilder m;
    m.Paint(kAccent, 0.5f).Cylinder({0, -0.22f, 0}, {0, 0.21f, 0}, 0.14f, kSides);
    m.Paint(kSteel, 0.8f).Cone({0, -0.26f, 0}, {0, -0.22f, 0}, 0.11f, 0.14f, kSides);
    // The pairs are radius and height. The profile starts on the can's upper edge, rises to the
    // rim at 0.27 and ends at radius 0, which closes the lid a little below the rim.
    m.Lathe(kZero, {{0.14f, 0.21f}, {0.115f, 0.25f}, {0.12f, 0.27f}, {0.105f, 0.27f}, {0.1f, 0.255f}, {0.0f, 0.255f}},
            kSides);
    m.ChamferedBox({0, 0.265f, 0.02f}, {0.04f, 0.012f, 0.09f}, 0.004f);
    m.Paint(kIron).ExtrudeZ(
        {{0.04f, 0.16f}, {-0.07f, -0.02f}, {-0.008f, -0.02f}, {-0.04f, -0.17f}, {0.07f, 0.025f}, {0.008f, 0.025f}},
        -0.145f, 0.145f);
    Show(object, m);
}

}  // namespace Corvid::Content
