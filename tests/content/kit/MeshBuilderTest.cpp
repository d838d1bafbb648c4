/*
 * Builds each kind of solid under a rotated, stretched and mirrored transform and compares its
 * signed volume with a known value. A hole, a flipped face or a wrong normal shows up in Volume.
 */
#include "content/kit/MeshBuilder.h"

#include <gtest/gtest.h>

namespace Corvid::Content {
namespace {

/// Positive only when the faces look outwards. Also checks that the vertices' normals agree with the winding.
float Volume(const MeshData& mesh) {
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 normal = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (int n = 0; n < 3; ++n) EXPECT_GT(Dot(normal, corner(n).normal), 0.0f);
        // Each triangle forms a tetrahedron with the origin, whose signed volume is this term.
        // Over a closed mesh the parts outside the solid cancel, wherever the origin lies.
        volume += Dot(normal, corner(0).position) / 6.0f;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsUnderAnyTransform) {
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The same shape wound the other way, later extruded from 1 to -1, so that neither order may
    // turn the faces inwards.
    const Outline backwards(ell.rbegin(), ell.rend());
    const struct {
        const char* name;
        float volume;
        std::function<void(MeshBuilder&)> model;
    } cases[] = {
        {"box", 6.0f,
         [](auto& m) {
             m.Box({1, 2, 3}, {1, 2, 3});
         }},
        {"chamfered", 7.885f,
         [](auto& m) {
             m.ChamferedBox(kOne, {2, 2, 2}, 0.1f);
         }},
        {"pyramid", 4.0f,
         [](auto& m) {
             m.TaperedBox(kOne, {2, 2}, {0, 0}, 3.0f);
         }},
        {"beam", 2.0f,
         [](auto& m) {
             m.Beam(kZero, kUp, {1, 2});
         }},
        {"cone", 2.0f, [](auto& m) { m.Cone(kUp * 3.0f, kZero, 1.0f, 0.0f, 4); }},
        {"sphere", 4.16f, [](auto& m) { m.Sphere(kOne, kOne, 40, 30); }},
        {"concave", 6.0f, [&](auto& m) { m.ExtrudeY(ell, 1.0f, 3.0f); }},
        {"backwards", 6.0f, [&](auto& m) { m.ExtrudeX(backwards, 1.0f, -1.0f); }},
        {"hoop", 6.0f,
         [](auto& m) {
             // With four segments a radius r encloses an area of 2r², so the ring holds 8 - 2 = 6
             // at height 1.
             m.Lathe(kOne, {{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, 4, Shading::Flat);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder m;
        const auto scope = m.Push({{3, 1, 2}, Quat::Euler(20, 30, 40), {1, 2, 1}});
        m.Mirrored([&] { c.model(m); });
        // The stretch along y doubles the volume and the mirrored copy doubles it again, so the
        // box of 6 must give 24.
        EXPECT_NEAR(Volume(m.Data()), c.volume * 4.0f, 0.1f);
    }
}

}  // namespace
}  // namespace Corvid::Content
