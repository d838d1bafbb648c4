/*
 * Checks that a mesh can be simplified without losing its shape, and that one which keeps only its
 * outline still gives back its full data. Both tests build their meshes from the same generated
 * hill. The second depends on order, since reading `Data()` changes how many bytes the outline
 * mesh holds.
 */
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
            // The index is taken before the vertex is added, so the indices simply count up from 0
            // to 2399.
            data.indices.push_back(data.vertices.size());
            data.vertices.push_back({.position = corner, .normal = Cross(b - a, c - a).Normalized(), .gloss = 9});
        }
    };
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) {
            // The corners run so that the cross product points up. The slope is never steeper than
            // about 0.3, so the normals start with a y of about 0.96, well above the 0.8 asked for
            // after simplifying.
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

TEST(Mesh, OneThatKeepsOnlyItsOutlineHoldsItPackedUntilReadAndThenWhole) {
    const MeshPtr kept = Mesh::Make(FacetedHill());
    const MeshPtr outline = Mesh::Make(FacetedHill(), Mesh::Keep::Outline);
    // Has to come before `Data()` is called on the outline mesh, which unpacks it and brings it up
    // to the size of the other.
    EXPECT_LT(outline->HeldBytes(), kept->HeldBytes() / 2);
    EXPECT_EQ(outline->TriangleCount(), kept->TriangleCount());
    EXPECT_EQ(outline->LocalBounds().Size(), kept->LocalBounds().Size());

    const MeshData& whole = kept->Data();
    const MeshData& read = outline->Data();
    EXPECT_EQ(read.indices, whole.indices);
    // Stops the test on a mismatch, as the loop indexes both lists by the size of one.
    ASSERT_EQ(read.vertices.size(), whole.vertices.size());
    for (std::size_t i = 0; i < whole.vertices.size(); ++i) {
        const Vertex& a = read.vertices[i];
        const Vertex& b = whole.vertices[i];
        ASSERT_TRUE(a.position == b.position && a.normal == b.normal && a.uv == b.uv && a.gloss == b.gloss) << i;
    }
    EXPECT_EQ(outline->HeldBytes(), kept->HeldBytes());
}

}  // namespace
}  // namespace Platform
