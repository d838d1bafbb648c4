/*
 * Models plants, rocks, mounds and worn ground from a few low-sided rings, varied by draws from
 * the Site's random stream. Each function works in the frame that is current when it is called.
 * Most only add to meshes, but Boulder also adds a solid, and Mound lays ground that can be walked
 * on.
 */
#include "content/city/model/Fittings.h"
#include "content/city/plan/Path.h"

namespace Corvid::Content::City {

using namespace Palette;

void Bush(Site& site, Vec3 at, float radius, Color color) {
    MeshBuilder& m = site.close.Paint(color.Shaded(site.rng.Range(0.88f, 1.08f)));
    const auto scope = m.Push({at, Quat::Yaw(site.rng.Range(0.0f, 90.0f)), kOne * radius});
    m.Loft({{AtY(Ellipse({0.7f, 0.7f}, 5), -0.1f)},
            {AtY(Ellipse({1, 1}, 5, 0.8f), 0.55f)},
            {AtY(Ellipse({0.5f, 0.5f}, 5, 1.1f), 1.2f)}},
           {.capStart = false});
}

void Boulder(Site& site, Vec3 at, float radius) {
    const Color stone = Lerp(Color::Hex(0x8E939E), Color::Hex(0xB5AC9E), site.rng.Value());
    const Pose pose{at, Quat::Euler({site.rng.Range(-15.0f, 15.0f), site.rng.Range(0.0f, 360.0f), 0.0f}),
                    Vec3{1.3f, 0.85f, 1.0f} * radius};
    // Big boulders are visible from further off. Stone and pose are drawn beforehand, so that all
    // the meshes filled here agree.
    site.Draw(radius > 2.2f ? Reach::Middle : Reach::Close, [&](MeshBuilder& m) {
        const auto scope = m.Push(pose);
        m.Paint(stone).Loft({{AtY(Ellipse({0.9f, 0.9f}, 5), -0.6f)},
                             {AtY(Ellipse({1, 1}, 5, 0.8f), 0.3f)},
                             {AtY(Ellipse({0.5f, 0.6f}, 5, 1.1f), 1.0f)}},
                            {.capStart = false});
    });
    // Leaves out the random tilt and turn, so it only roughly follows the stone.
    site.Solid(at - kUp * radius * 0.5f, Vec3{1.4f, 1.2f, 1.4f} * radius);
}

void PottedBush(Site& site, Vec3 at) {
    site.close.Paint(kTerracotta).TaperedBox(at, {0.36f, 0.36f}, {0.52f, 0.52f}, 0.5f);
    // The frame is pushed on `site.close` alone, which works because Bush draws into no other
    // mesh. Stretched to double height, the leaves end about 0.86 above the pot's rim.
    site.close.Within({.position = at + kUp * 0.5f, .scale = {1, 2, 1}}, [&] { Bush(site, kZero, 0.36f); });
}

void Tuft(Site& site, Vec3 at, float height) {
    constexpr Color kPetals[] = {kChalk, Color::Hex(0xFFD84D), Color::Hex(0xF58FB5)};
    MeshBuilder& m = site.lace.Paint(kGrass.Shaded(site.rng.Range(0.72f, 0.9f)));
    const auto scope = m.Push({at, Quat::Yaw(site.rng.Range(0.0f, 90.0f)), kOne * height});
    const std::size_t mark = m.Mark();
    for (const Vec2 out : Ellipse({1, 1}, 5))
        m.Triangle(Lift(RightOf(out) * 0.2f, -0.3f), Lift(out * 0.55f, 1.0f), Lift(RightOf(out) * -0.2f, -0.3f));
    // Tall grass never flowers, and doesn't use up a draw for it.
    if (height < 1.0f && site.rng.Chance(0.5f)) {
        m.Paint(site.rng.Pick(kPetals));
        for (const Vec2 out : Ellipse({0.5f, 0.5f}, 3))
            m.Quad(Lift(out, 0.8f), Lift(out * 1.3f, 0.98f), Lift(out, 1.16f), Lift(out * 0.7f, 0.98f));
    }
    for (Vertex& vertex : m.Since(mark)) vertex.normal = kUp;  // Lit like the lawn that it grows from.
}

void Mound(Site& site, Vec2 centre, Vec2 radii, float height, Color color) {
    constexpr int kSides = 9;
    const auto ring = [&](float share, float y, float turn) {
        return AtY(Ellipse(radii * share, kSides, turn), y, centre);
    };
    // The outer ring lies 5 cm down, so that the edge disappears into the ground around it.
    const std::vector<Vec3> rings[] = {ring(1.0f, -0.05f, 0.0f), ring(0.62f, height * 0.6f, 0.3f),
                                       ring(0.25f, height, 0.6f)};
    for (int band = 0; band < 2; ++band) {
        for (int i = 0; i < kSides; ++i) {
            const int next = (i + 1) % kSides;
            // Two triangles for each side, because the rings are turned against each other and
            // four such points needn't lie in one plane.
            site.Ground(site.earth, color, std::array{rings[band][i], rings[band][next], rings[band + 1][i]},
                        kWalkArea);
            site.Ground(site.earth, color, std::array{rings[band][next], rings[band + 1][next], rings[band + 1][i]},
                        kWalkArea);
        }
    }
    site.Ground(site.earth, color, rings[2], kWalkArea);
}

void Scuff(Site& site, Vec2 centre, Vec2 radii, Color color, int count) {
    // Flattens a point from a sphere, so spots gather towards the middle of the ellipse.
    const auto spot = [&] { return centre + Scale(Plan(site.rng.InSphere()), radii); };
    for (int i = 0; i < count; ++i) {
        const Path track = Path::Swept({spot(), spot(), spot()});
        for (const float side : {-0.9f, 0.9f}) {
            // Whole pieces of 4 m only: a track of 10 m gets two, and one of 4 m or less gets
            // none.
            for (float along = 0.0f; along + 4.0f < track.Length(); along += 4.0f) {
                site.MarkLine(color, track.Beside(along, side), track.Beside(along + 4.0f, side), 0.38f);
            }
        }
        Outline stain = Ellipse({site.rng.Range(1.0f, 3.0f), site.rng.Range(1.0f, 2.5f)}, 9);
        for (Vec2& point : stain) point *= site.rng.Range(0.7f, 1.0f);
        // Only the stain's centre is kept inside the ellipse; its rim may reach over.
        site.Mark(color, Moved(stain, spot()));
    }
}

}  // namespace Corvid::Content::City
