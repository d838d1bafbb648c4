/*
 * Models the pickups and the cash machine from simple solids, and attaches them to objects. Each
 * Build function makes its mesh on the first call and shares it from then on, so what differs
 * between instances has to come from the pose, the material or a choice between finished meshes.
 * Flat details are stacked by making each layer slightly thicker than the one below, so that no
 * two faces coincide.
 */
#include "content/pickups/PickupModels.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

using namespace Palette;

/// What glows does so by day too.
const MaterialPtr& Glowing() {
    static const MaterialPtr material = MakeMaterial({.emission = 1.0f});
    return material;
}

Outline Star(float radius) {
    Outline outline;
    for (int i = 0; i < 10; ++i) {
        const float angle = kPi * static_cast<float>(i) / 5.0f;
        // Ten points, 36 degrees apart from the top round, alternate between the tips and the
        // notches. For a radius of 0.33 the notches lie at 0.155.
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 == 0 ? radius : 0.47f * radius));
    }
    return outline;
}

/// An S with a bar through it, facing +z.
void DollarSign(MeshBuilder& m, Vec3 centre, float height) {
    const auto scope = m.Push({.position = centre, .scale = kOne * height});
    // Drawn at a height of about 1 and scaled by the scope. The S runs the other way in x, because
    // +x is on the left of a viewer who looks at the front.
    m.Tube({{-0.22f, 0.24f, 0},
            {-0.1f, 0.36f, 0},
            {0.12f, 0.36f, 0},
            {0.24f, 0.2f, 0},
            {0.14f, 0.04f, 0},
            {-0.14f, -0.04f, 0},
            {-0.24f, -0.2f, 0},
            {-0.12f, -0.36f, 0},
            {0.1f, -0.36f, 0},
            {0.22f, -0.24f, 0}},
           {0.075f}, 4);
    m.Box({}, {0.08f, 1.04f, 0.1f});
}

void FrontAndBack(MeshBuilder& m, const auto& model) {
    model();
    // A half turn, not a mirror image, so a sign reads correctly from behind too.
    m.Within(At(kZero, 180.0f), model);
}

MeshPtr Banknotes() {
    MeshBuilder m;
    for (const float tilt : {16.0f, -3.0f}) {
        const auto scope = m.Push({kForward * (tilt > 0.0f ? -0.04f : 0.04f), Quat::Euler(0.0f, 0.0f, tilt)});
        // The layers share one centre and grow in depth from 0.07 through 0.074 to 0.08, so one
        // box shows on both faces. The sign at 0.04 then sits right on the band's surface.
        m.Paint(kMoney.Shaded(0.68f), 0.0f, 0.3f).ChamferedBox({}, {0.56f, 0.28f, 0.07f}, 0.008f);
        m.Paint(kMoney, 0.0f, 0.4f).Box({}, {0.5f, 0.22f, 0.074f});
        m.Paint(kChalk, 0.0f, 0.4f).Box({}, {0.17f, 0.29f, 0.08f});
        m.Paint(kMoney.Shaded(0.5f));
        m.Mirrored([&] { m.Cylinder({0.175f, 0.0f, -0.039f}, {0.175f, 0.0f, 0.039f}, 0.04f); });
        FrontAndBack(m, [&] { DollarSign(m, kForward * 0.04f, 0.19f); });
    }
    return m.Build();
}

MeshPtr PoliceStar() {
    MeshBuilder m;
    m.Paint(kArmour.Shaded(0.6f), 0.4f, 0.3f).ExtrudeZ(Ellipse({0.25f, 0.25f}, 16), -0.025f, 0.025f, 0.012f);
    // The outer rings are tiny stars rather than points, so all four have ten corners to join. The
    // faces slope from the middle to the rim, and the disc of 0.25 shows between notches at 0.155
    // and tips at 0.33.
    m.Paint(kAccent, 0.6f, 0.3f)
        .Loft({{AtZ(Star(0.01f), -0.1f)},
               {AtZ(Star(0.33f), -0.026f)},
               {AtZ(Star(0.33f), 0.026f)},
               {AtZ(Star(0.01f), 0.1f)}});
    return m.Build();
}

MeshPtr SaveDisk() {
    MeshBuilder m;
    m.Paint(kArmour.Shaded(0.8f), 0.4f, 0.3f)
        .ExtrudeZ({{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.21f, 0.3f}, {-0.3f, 0.21f}}, -0.035f, 0.035f,
                  0.014f);
    m.Paint(kSteel, 0.8f, 0.3f).Box({0.0f, 0.2f, 0.0f}, {0.3f, 0.21f, 0.08f});
    m.Paint(kIron).Box({-0.06f, 0.2f, 0.0f}, {0.065f, 0.14f, 0.086f});
    m.Paint(kChalk, 0.0f, 0.5f).Box({0.0f, -0.12f, 0.0f}, {0.44f, 0.31f, 0.078f});
    m.Paint(kAccent, 0.0f, 0.5f).Box({0.0f, 0.005f, 0.0f}, {0.442f, 0.062f, 0.082f});
    for (const float height : {-0.1f, -0.19f}) m.Paint(kSlate).Box({0.0f, height, 0.0f}, {0.32f, 0.018f, 0.082f});
    return m.Build();
}

/// Of radius and height 1, and white.
MeshPtr Halo() {
    constexpr int kSides = 20;
    const auto ring = [](float radius, float height, float alpha) {
        return Ring{AtY(Ellipse({radius, radius}, kSides), height), Brush{.color = kWhite.WithAlpha(alpha)}};
    };
    MeshBuilder m;
    const LoftSetup open{.shading = Shading::Smooth, .capStart = false, .capEnd = false};
    m.Loft({ring(1.0f, 0.0f, 0.4f), ring(1.0f, 1.0f, 0.0f)}, open);
    // Fades the wall by height, from 0.4 at the ground to nothing at the top. It has to run before
    // the next loft, as Since(0) takes in all that was modelled so far and would fade the bright
    // ground ring too.
    for (Vertex& vertex : m.Since(0)) vertex.color = kWhite.WithAlpha(0.4f * (1.0f - vertex.position.y));
    m.Loft({ring(0.86f, 0.0f, 0.9f), ring(1.0f, 0.01f, 0.9f)}, open);
    return m.Build();
}

void ModelCabinet(MeshBuilder& m, float soot) {
    const Color paint = kMoney.Shaded(0.56f * soot);
    m.Paint(kIron).ChamferedBox({0.0f, 0.06f, 0.0f}, {1.1f, 0.12f, 0.76f}, 0.02f);
    m.Paint(kChalk.Shaded(0.9f * soot), 0.2f)
        .ExtrudeX({{-0.36f, 0.12f},
                   {0.32f, 0.12f},
                   {0.32f, 0.9f},
                   {0.4f, 0.96f},
                   {0.4f, 1.02f},
                   {0.1f, 1.14f},
                   {-0.02f, 1.8f},
                   {-0.36f, 1.8f}},
                  -0.48f, 0.48f);
    m.Mirrored([&] {
        m.Paint(paint, 0.3f)
            .ExtrudeX({{-0.4f, 0.1f}, {0.36f, 0.1f}, {0.4f, 1.05f}, {0.26f, 1.3f}, {0.3f, 1.85f}, {-0.4f, 1.85f}},
                      0.47f, 0.56f, 0.015f);
    });
    m.Paint(paint, 0.3f).ChamferedBox({0.0f, 2.06f, -0.01f}, {1.15f, 0.48f, 0.8f}, 0.04f);
    m.Darken(0.0f, 0.7f, 0.75f);

    // Lies on the sloping ledge of the body's profile: from (0.4, 1.02) to (0.1, 1.14) it rises by
    // about 22 degrees, with its middle at (0.25, 1.08).
    const auto desk = m.Push({{0.0f, 1.085f, 0.25f}, Quat::Euler(22.0f, 0.0f, 0.0f)});
    for (int key = 0; key < 12; ++key) {
        const Color colors[] = {kDanger, kAccent, kMoney};
        // Every fourth key is coloured by its row: 3, 7 and 11 take colours 0, 1 and 2. They form
        // the column on the viewer's right.
        m.Paint(key % 4 == 3 ? colors[key / 4] : kSlate);
        m.Box({0.2f - 0.08f * static_cast<float>(key % 4), 0.0f, 0.075f * static_cast<float>(key / 4 - 1)},
              {0.06f, 0.025f, 0.055f});
    }
    m.Paint(kIron).Box({-0.28f, 0.0f, 0.0f}, {0.18f, 0.05f, 0.08f});
}

void ModelSign(MeshBuilder& m, float glow) {
    m.Paint(glow > 0.0f ? kWindows : kSlate, 0.0f, glow);
    const auto stroke = [&](const std::vector<Vec2>& points) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Points are written as one reads them, and x is negated for the viewer in front. The
            // depth of 0.39 is the front of the sign's box, so the tubes are half sunk into it.
            m.Cylinder({-points[i - 1].x, 2.06f + points[i - 1].y, 0.39f}, {-points[i].x, 2.06f + points[i].y, 0.39f},
                       0.026f, 5);
        }
    };
    stroke({{-0.42f, -0.13f}, {-0.31f, 0.13f}, {-0.2f, -0.13f}});
    stroke({{-0.38f, -0.05f}, {-0.24f, -0.05f}});
    stroke({{-0.16f, 0.11f}, {0.08f, 0.11f}});
    stroke({{-0.04f, 0.11f}, {-0.04f, -0.13f}});
    stroke({{0.16f, -0.13f}, {0.17f, 0.13f}, {0.29f, -0.06f}, {0.41f, 0.13f}, {0.42f, -0.13f}});
}

void ModelScreen(MeshBuilder& m, bool broken) {
    // Leans back like the body's front, which recedes by 0.12 over a rise of 0.66, or about 10
    // degrees.
    const auto scope = m.Push({{0.0f, 1.47f, 0.045f}, Quat::Euler(-10.0f, 0.0f, 0.0f)});
    m.Paint(kIron).ChamferedBox({}, {0.74f, 0.54f, 0.05f}, 0.015f);
    m.Paint(broken ? kRubber : kDeepSea, 0.0f, broken ? 0.0f : 1.0f).Box(kForward * 0.01f, {0.62f, 0.44f, 0.04f});
    if (!broken) return DollarSign(m.Paint(kChalk, 0.0f, 1.0f), kForward * 0.03f, 0.3f);
    for (const Vec2 end : {Vec2{-0.3f, 0.2f}, {0.1f, 0.21f}, {0.3f, 0.02f}, {0.2f, -0.21f}, {-0.28f, -0.17f}}) {
        m.Paint(kGlass).Cylinder({0.06f, 0.02f, 0.03f}, {end.x, end.y, 0.03f}, 0.007f, 3);
    }
}

MeshPtr CashMachine(bool broken) {
    MeshBuilder m;
    ModelCabinet(m, broken ? 0.6f : 1.0f);
    ModelSign(m, broken ? 0.0f : 1.0f);
    ModelScreen(m, broken);
    m.Paint(kRubber).Box({0.0f, 0.52f, 0.31f}, {0.74f, 0.62f, 0.03f});
    // The safe's door, which hangs open on one hinge once it is broken.
    const auto door = m.Push({{-0.39f, 0.52f, 0.34f}, broken ? Quat::Euler(0.0f, -62.0f, -9.0f) : Quat{}});
    // The scope's origin is the hinge. A panel 0.78 wide centred at 0.39 has its left edge there,
    // so the turn swings it about that edge, and without a turn it closes the opening.
    m.Paint(kSteel, 0.5f).ChamferedBox({0.39f, 0.0f, 0.0f}, {0.78f, 0.66f, 0.04f}, 0.012f);
    m.Paint(kIron).ChamferedBox({0.39f, 0.2f, 0.02f}, {0.5f, 0.09f, 0.04f}, 0.012f);
    if (!broken) m.Paint(kMoney, 0.0f, 1.0f).Box({0.39f, 0.2f, 0.04f}, {0.38f, 0.02f, 0.03f});
    return m.Build();
}

}  // namespace

void BuildBanknotes(Object& object) {
    static const MeshPtr mesh = Banknotes();
    object.Add<MeshRenderer>(mesh, Glowing());
}

void BuildPoliceStar(Object& object) {
    static const MeshPtr mesh = PoliceStar();
    object.Add<MeshRenderer>(mesh, Glowing());
}

void BuildSaveDisk(Object& object) {
    static const MeshPtr mesh = SaveDisk();
    object.Add<MeshRenderer>(mesh, Glowing());
}

void BuildHalo(Object& object, Color color, float radius, float height) {
    static const MeshPtr mesh = Halo();
    // The mesh has radius and height 1, so the scale gives the size directly. The lift keeps the
    // ring clear of the ground.
    object.SetLocalPose({.position = kUp * 0.04f, .scale = {radius, height, radius}});
    object.Add<MeshRenderer>(mesh,
                             MakeMaterial({.color = color, .blend = Blend::Alpha, .lit = false, .twoSided = true}));
}

void BuildCashMachine(Object& object, bool broken) {
    // Indexed by `broken`, so the whole machine must come first. Both are built on the first call,
    // whichever is asked for.
    static const MeshPtr meshes[] = {CashMachine(false), CashMachine(true)};
    object.Add<MeshRenderer>(meshes[broken], Glowing(), Shadow::Moving);
}

}  // namespace Corvid::Content
