/*
 * Builds a tank as three separate meshes, hull, turret and gun, along with a glowing shell. Each
 * builder fills a MeshBuilder of its own and measures from its own origin, so the parts meet only
 * where their user places them. The front is at +z, and side outlines are given as (z, y). A brush
 * stays until the next With, so a bare m.Box takes the colour of the call before it.
 */
#include "content/vehicles/model/CraftModels.h"

namespace Corvid::Content {
namespace {

using namespace Finish;

constexpr float kTrackInner = 1.0f;
constexpr float kTrackOuter = 1.6f;

/// The right track: a belt of links round the road wheels.
void Track(MeshBuilder& m) {
    const Outline belt{{2.05f, 0.0f},   {2.85f, 0.55f}, {2.9f, 0.85f},   {2.65f, 1.05f},
                       {-2.65f, 1.05f}, {-2.9f, 0.85f}, {-2.85f, 0.55f}, {-2.1f, 0.0f}};
    With(m, kVoid).ExtrudeX(Inset(belt, 0.04f), kTrackInner, kTrackOuter - 0.12f);
    for (std::size_t i = 0; i < belt.size(); ++i) {
        const Vec2 from = belt[i], to = belt[(i + 1) % belt.size()];
        // Only the top run has both ends above 1.0, so the short slopes beside it, which reach
        // down to 0.85, are still drawn.
        if (from.y > 1.0f && to.y > 1.0f) continue;  // Under the skirt.
        // A sloping edge is cut into links of at most 0.26: the one from (2.05, 0) to (2.85, 0.55)
        // is 0.97 long and gets 4. The level run on the ground stays one piece.
        const int links = from.y == to.y ? 1 : static_cast<int>(std::ceil((to - from).Length() / 0.26f));
        const auto at = [&](float link) {
            const Vec2 p = Lerp(from, to, link / static_cast<float>(links));
            return Vec3{0.5f * (kTrackInner + kTrackOuter), p.y + 0.04f, p.x};
        };
        for (float link = 0.0f; link < static_cast<float>(links); ++link)
            With(m, kTrim).Beam(at(link), at(link + (links > 1 ? 0.8f : 1.0f)), {kTrackOuter - kTrackInner, 0.08f});
    }
    const auto wheel = [&](float z, float y, float radius) {
        With(m, kDarkMatt).Cylinder({kTrackOuter - 0.14f, y, z}, {kTrackOuter - 0.03f, y, z}, radius, 10);
        With(m, kTrim).Polygon(AtX(Ellipse({0.11f, 0.11f}, 6), kTrackOuter - 0.02f, {z, y}), kRight);
    };
    // Six wheels, from -1.85 to 1.85. Their lowest point, 0.42 - 0.34 = 0.08, is the top of the
    // ground links, so a new radius needs a new height.
    for (float z = -1.85f; z < 2.0f; z += 0.74f) wheel(z, 0.42f, 0.34f);
    for (const float z : {-2.52f, 2.52f}) wheel(z, 0.74f, 0.27f);
}

MeshData Hull() {
    MeshBuilder m;
    With(m, kDarkMatt).ExtrudeX({{2.2f, 0.4f}, {2.9f, 1.0f}, {-2.85f, 1.0f}, {-2.5f, 0.4f}}, -kTrackInner, kTrackInner);
    With(m, kMatt).ExtrudeX(
        {{3.0f, 1.0f}, {2.95f, 1.14f}, {1.5f, 1.5f}, {-2.7f, 1.5f}, {-2.95f, 1.25f}, {-2.95f, 1.0f}}, -1.62f, 1.62f,
        0.09f);
    m.Mirrored([&] {
        Track(m);
        // Four plates 1.15 long at steps of 1.2, leaving slits of 0.05. They hang from 1.13 down
        // to 0.71 and hide the belt's missing top run.
        for (float z = -1.8f; z < 2.0f; z += 1.2f) With(m, kMatt).Box({1.63f, 0.92f, z}, {0.06f, 0.42f, 1.15f});
        With(m, kTrim).Box({0.62f, 1.5f, -2.15f}, {0.95f, 0.05f, 0.8f});
        m.Box({1.2f, 1.3f, 2.55f}, {0.3f, 0.18f, 0.24f});
        With(m, kHeadLamp).Box({1.2f, 1.31f, 2.67f}, {0.2f, 0.11f, 0.02f});
        With(m, kTailLamp).Box({1.3f, 1.14f, -2.95f}, {0.18f, 0.08f, 0.03f});
        With(m, kDarkMatt).Cylinder({0.15f, 1.3f, -3.05f}, {1.0f, 1.3f, -3.05f}, 0.24f);
    });
    m.Darken(0.0f, 1.3f, 0.7f);
    return m.Take();
}

MeshData Turret() {
    const Outline plan{{0.45f, 1.4f},    {1.2f, 0.6f},   {1.2f, -0.8f}, {0.85f, -1.65f},
                       {-0.85f, -1.65f}, {-1.2f, -0.8f}, {-1.2f, 0.6f}, {-0.45f, 1.4f}};
    MeshBuilder m;
    With(m, kTrim).Cylinder(kZero, kUp * 0.1f, 0.95f, 10);
    With(m, kMatt).Loft({{AtY(Inset(plan, 0.15f), 0.08f)}, {AtY(plan, 0.3f)}, {AtY(Inset(plan, 0.25f), 0.82f)}});
    With(m, kDarkMatt).Cone({0.42f, 0.8f, -0.4f}, {0.42f, 1.02f, -0.4f}, 0.4f, 0.33f, 8, Shading::Flat);
    m.Cylinder({-0.45f, 0.8f, -0.3f}, {-0.45f, 0.88f, -0.3f}, 0.3f, 8, Shading::Flat);
    m.Box({0.0f, 0.5f, -1.72f}, {1.4f, 0.36f, 0.4f});
    With(m, kTrim).Box({-0.45f, 0.9f, 0.5f}, {0.3f, 0.18f, 0.26f});
    m.Box({0.42f, 1.13f, -0.15f}, {0.1f, 0.16f, 0.4f});
    m.Cylinder({0.42f, 1.16f, 0.0f}, {0.42f, 1.19f, 0.65f}, 0.025f, 4);
    m.Cone({-0.7f, 0.8f, -1.2f}, {-0.75f, 2.2f, -1.4f}, 0.02f, 0.008f, 3);
    m.Mirrored([&] {
        for (const float z : {0.1f, 0.28f, 0.46f})
            With(m, kTrim).Cylinder({1.08f, 0.48f, z}, {1.24f, 0.7f, z + 0.1f}, 0.055f, 5);
        // The mark lies on the leaning wall, just under 0.01 outside it: at y = 0.38 the wall is
        // at x = 1.162 and the mark at 1.17. Reshaping the loft means moving these corners too.
        Face(With(m, kWhitePaint),
             {{1.17f, 0.38f, -0.2f}, {1.0f, 0.73f, -0.2f}, {1.0f, 0.73f, -0.45f}, {1.17f, 0.38f, -0.45f}}, kRight);
    });
    return m.Take();
}

MeshData Gun() {
    constexpr float kEnd = TankModel::kBarrel;
    MeshBuilder m;
    With(m, kDarkMatt).ChamferedBox({0.0f, 0.0f, 0.15f}, {0.7f, 0.5f, 0.6f}, 0.1f);
    With(m, kMatt).Cone(kZero, kForward * kEnd, 0.14f, 0.09f);
    With(m, kDarkMatt).Cylinder(kForward * 1.6f, kForward * 2.15f, 0.165f);
    With(m, kTrim).ChamferedBox(kForward * (kEnd - 0.15f), {0.3f, 0.22f, 0.4f}, 0.05f);
    return m.Take();
}

}  // namespace

TankModel ModelTank() {
    return {Hull(), Turret(), Gun()};
}

MeshData ModelShell() {
    MeshBuilder m;
    // Nose and tail share the radius 0.11 and six sides where they meet at the origin, so no step
    // shows between them.
    With(m, kHeadLamp).Cone(kZero, kForward * 0.3f, 0.11f, 0.02f, 6);
    With(m, kAmberLamp).Cone(kForward * -1.2f, kZero, 0.02f, 0.11f, 6);
    return m.Take();
}

}  // namespace Corvid::Content
