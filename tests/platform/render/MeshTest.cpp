#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

/// A gentle hill of 800 flat faces that share no vertex.
MeshData FacetedHill() {
    const auto at = [](int x, int z) {
        return Vec3{float(x), 2.0f * std::sin(float(x) * 0.15f) * std::sin(float(z) * 0.15f), float(z)};
    };
    MeshData data;
    const auto face = [&](Vec3 a, Vec3 b, Vec3 c) {
        for (const Vec3 corner : {a, b, c}) {
            data.indices.push_back(data.vertices.size());
            data.vertices.push_back({.position = corner, .normal = Cross(b - a, c - a).Normalized(), .gloss = 9});
        }
    };
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) {
            face(at(x, z), at(x, z + 1), at(x + 1, z + 1));
            face(at(x, z), at(x + 1, z + 1), at(x + 1, z));
        }
    }
    return data;
}

TEST(Mesh, AFacetedOneSimplifiesAndKeepsItsSizeAndPaint) {
    const MeshPtr fine = Mesh::Make(FacetedHill());
    const MeshPtr coarse = fine->Simplified(0.25f);
    EXPECT_NEAR(coarse->Data().TriangleCount(), 200, 20);
    EXPECT_LT(Distance(coarse->LocalBounds().Size(), fine->LocalBounds().Size()), 0.2f);
    const auto& vertices = coarse->Data().vertices;
    const auto sound =
        std::ranges::count_if(vertices, [](const Vertex& v) { return v.normal.y > 0.8f && v.gloss == 9; });
    EXPECT_GT(sound, std::ssize(vertices) * 9 / 10) << "only slivers along the rim may stand upright";
}

}  // namespace
}  // namespace Platform
