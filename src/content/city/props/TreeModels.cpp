#include "content/city/plan/Levels.h"
#include "content/city/props/Prop.h"
#include "content/kit/Palette.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr float kLeafJitter = 0.07f;
/// A camera comes to rest on the face of a stop, so each takes in all that is drawn and this much more on every side,
/// for its near plane.
constexpr float kStopMargin = 0.15f;

BoxPose Box(Vec3 centre, Vec3 size) {
    return {centre, {}, size + kOne * (2.0f * kStopMargin)};
}

/// A square beam round the line from one point to another.
BoxPose Beam(Vec3 from, Vec3 to, float width) {
    const float side = width + 2.0f * kStopMargin;
    return {Lerp(from, to, 0.5f), Quat::FromTo(kUp, to - from), {side, Distance(from, to), side}};
}

/// Round a lump of `Clump`.
BoxPose AroundClump(Vec3 centre, Vec2 radii) {
    return Box(centre + kUp * (0.05f * radii.y), {2.0f * radii.x, 1.9f * radii.y, 2.0f * radii.x});
}

/// A faceted lump whose rings are turned against each other.
void Clump(MeshBuilder& m, Vec3 centre, Vec2 radii, int sides, float turn) {
    constexpr Vec2 kProfile[] = {{0, -0.9f}, {0.82f, -0.55f}, {1.0f, 0.1f}, {0.62f, 0.74f}, {0, 1.0f}};
    std::vector<Ring> rings;
    for (const Vec2 step : kProfile) {
        const Outline ring = Ellipse(Vec2{radii.x, radii.x} * step.x, sides, turn += 0.3f);
        rings.push_back({AtY(ring, centre.y + step.y * radii.y, Plan(centre))});
    }
    m.Loft(rings);
}

/// Leaves are not as dark from below as a solid is.
void LetLightThrough(MeshBuilder& m) {
    for (Vertex& vertex : m.Since(0))
        vertex.color = vertex.color.ToColor().Shaded(Lerp(1.0f, 1.3f, 0.25f - vertex.normal.y));
}

MeshData Sketch(Color color, float radius, float bottom, float waist, float top) {
    MeshBuilder m;
    m.Paint(color).Lathe(kZero, {{0, bottom}, {radius, waist}, {0, top}}, 5, Shading::Smooth);
    m.Darken(bottom, top, 0.8f);
    LetLightThrough(m);
    return m.Take();
}

TreeModel Broadleaf(Color leaves, float size) {
    MeshBuilder m;
    const auto scope = m.Push({.scale = kOne * size});
    m.Paint(kBark.Shaded(1.2f)).Tube({{0, -0.3f, 0}, {0.04f, 0.7f, 0}, {-0.1f, 3.8f, 0.05f}}, {0.24f, 0.15f, 0.1f}, 5);
    m.Cone({-0.02f, 2.1f, 0}, {1.1f, 3.6f, 0.5f}, 0.1f, 0.0f, 3);
    MeshData trunk = m.Take();
    m.brush.jitter = kLeafJitter;
    constexpr struct {
        Vec3 centre;
        Vec2 radii;
        float shade;
        int sides;
        float turn;
    } kClumps[] = {{{0, 5.1f, 0}, {2.1f, 1.9f}, 1.0f, 6, 0.0f},
                   {{1.35f, 4.1f, 0.6f}, {1.4f, 1.15f}, 1.1f, 5, 0.4f},
                   {{-1.15f, 4.2f, -0.8f}, {1.5f, 1.2f}, 0.94f, 5, 0.7f}};
    TreeModel model;
    for (const auto& clump : kClumps) {
        Clump(m.Paint(leaves.Shaded(clump.shade)), clump.centre, clump.radii, clump.sides, clump.turn);
        model.leaves.push_back(AroundClump(clump.centre * size, clump.radii * size));
    }
    m.Darken(2.8f * size, 5.6f * size, 0.86f);
    LetLightThrough(m);
    model.wood = {Beam(kZero, Vec3{-0.1f, 3.8f, 0.05f} * size, 0.4f * size)};
    model.trunk = std::move(trunk);
    model.crown = m.Take();
    model.sketch = Sketch(leaves, 2.3f * size, 2.2f * size, 5.0f * size, 6.9f * size);
    return model;
}

TreeModel Conifer(Color needles, const std::vector<Vec2>& profile, float radius) {
    MeshBuilder m;
    m.Paint(kBark).Cone({0, -0.3f, 0}, {0, 2.2f, 0}, 0.27f, 0.17f, 5);
    MeshData trunk = m.Take();
    m.brush.jitter = kLeafJitter;
    m.Paint(needles).Lathe(kZero, profile, 6, Shading::Flat);
    m.Darken(1.0f, 7.0f, 0.78f);
    for (Vertex& vertex : m.Since(0))
        vertex.color = vertex.color.ToColor().Shaded(Lerp(0.82f, 1.25f, vertex.position.Flat().Length() / radius));
    TreeModel model;
    model.trunk = std::move(trunk);
    model.crown = m.Take();
    model.sketch = Sketch(needles, radius, 0.5f, 2.3f, profile.back().y - 0.3f);
    model.wood = {Box({0, 1.0f, 0}, {0.54f, 2.6f, 0.54f})};
    // Each tier, from the ring at its foot up to the next.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 foot = profile[i], top = profile[i + 1];
        if (top.y <= foot.y) continue;
        const float width = 2.0f * std::max(foot.x, top.x);
        model.leaves.push_back(Box({0, (foot.y + top.y) * 0.5f, 0}, {width, top.y - foot.y, width}));
    }
    return model;
}

/// Folded along its rib, and seen from both sides.
void Frond(MeshBuilder& m, float length, float droop) {
    const Vec3 rib[] = {kZero, {0, 0.7f - droop * 0.3f, length * 0.45f}, {0, 0.2f - droop, length}};
    m.Mirrored([&] {
        const Vec3 edge = rib[1] + Vec3{0.62f, -0.38f, 0.15f};
        for (const Vec3 end : {rib[0], rib[2]}) {
            m.Polygon(std::array{end, rib[1], edge}, kUp);
            m.Polygon(std::array{end, rib[1], edge}, -kUp);
        }
    });
}

TreeModel Palm() {
    constexpr Vec3 kTop{0.7f, 8.0f, 0.2f};
    constexpr Color kFronds = Color::Hex(0x4FA550);
    MeshBuilder m;
    const std::vector<Vec3> bend{{0, -0.4f, 0}, {0.05f, 1.5f, 0}, {0.25f, 5.0f, 0.1f}, kTop};
    const std::vector<float> girth{0.33f, 0.21f, 0.16f, 0.14f};
    m.Paint(Color::Hex(0xB0906B)).Tube(bend, girth, 5);
    MeshData trunk = m.Take();
    m.brush.jitter = kLeafJitter;
    for (int i = 0; i < 9; ++i) {
        m.Paint(kFronds.Shaded(i % 2 ? 1.12f : 0.95f));
        m.Within({kTop, Quat::Euler(i % 2 ? -24.0f : 4.0f, i * 40.0f, 0)}, [&] { Frond(m, 3.3f, 1.2f); });
    }
    LetLightThrough(m);
    MeshData crown = m.Take();
    m.Paint(kBark).Cone(kZero, kTop, 0.34f, 0.24f, 3);
    m.Paint(kFronds).Cone(kTop - kUp * 0.3f, kTop + kUp * 0.8f, 2.3f, 0.0f, 5);
    TreeModel model;
    model.trunk = std::move(trunk);
    model.crown = std::move(crown);
    model.sketch = m.Take();
    for (std::size_t i = 0; i + 1 < bend.size(); ++i)
        model.wood.push_back(Beam(bend[i], bend[i + 1], 2.0f * std::max(girth[i], girth[i + 1])));
    // The fronds reach out 3.3 m, the lowest tips 1.3 m down and the highest rising 0.9 m.
    model.leaves = {Box(kTop - kUp * 0.2f, {6.8f, 2.2f, 6.8f})};
    return model;
}

}  // namespace

const TreeModel& ModelOf(Tree kind) {
    static const TreeModel models[kTreeKinds] = {
        Broadleaf(Color::Hex(0x6FB04E), 1.05f),
        Broadleaf(Color::Hex(0xF5A9BE), 0.9f),
        Broadleaf(Color::Hex(0xF2A73B), 1.0f),
        Conifer(Color::Hex(0x3F8558),
                {{2.1f, 1.7f},
                 {1.0f, 3.6f},
                 {1.7f, 3.5f},
                 {0.7f, 5.3f},
                 {1.25f, 5.2f},
                 {0.35f, 6.8f},
                 {0.8f, 6.7f},
                 {0, 8.6f}},
                1.8f),
        Conifer(Color::Hex(0x47894A), {{0.5f, 0.9f}, {1.05f, 2.4f}, {0.8f, 5.4f}, {0, 8.4f}}, 0.95f),
        Palm(),
    };
    return models[static_cast<int>(kind)];
}

}  // namespace Corvid::Content::City
