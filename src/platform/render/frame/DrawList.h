#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/frame/View.h"

namespace Platform {

/// How a camera sees a renderer.
struct Sighting {
    Bounds bounds;
    float distance = 0.0f;        ///< Metres from the eye to the bounds.
    float detailDistance = 0.0f;  ///< The same, as detail levels count it at this quality and zoom.
    float opacity = 1.0f;         ///< Below 1 while it fades at the end of its range.
    bool back = false;            ///< On the layer of the sea and the skyline.
};

/// An unlit, blended rectangle in the world.
struct Quad {
    Vec3 centre;
    Vec3 right;  ///< From the centre to the edge.
    Vec3 up;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    Color color;
    float additive = 0.0f;  ///< From 0, which covers what is behind, to 1, which only adds light.
};

/// Everything that one view draws, in no order yet. It holds positions counted from the eye, which keeps them exact
/// far from the origin, and plain pointers, so it is good only until the game runs again.
class DrawList {
public:
    /// The rows of a 3 x 4 matrix.
    using Rows = std::array<float, 12>;

    struct MeshItem {
        const Mesh* mesh;
        const Material* material;
        Rows rows;
        Vec3 scale;
        Sighting sighting;
        std::uint32_t firstBone = 0;
        std::uint32_t boneCount = 0;
    };

    struct QuadVertex {
        Vec3 position;
        Vec2 uv;
        Color32 color;
        float additive = 0.0f;
    };

    /// Quads that share a texture and are sorted as one.
    struct QuadRun {
        const Texture* texture;  ///< Plain colour when null.
        float distance;
        int order;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount = 0;
    };

    /// Empties it for another picture. `light` is what white looks like there, for quads that want to seem lit.
    void Begin(const View& view, Color light = kWhite);

    const View& Seen() const { return view_; }
    const Pose& Eye() const { return view_.Eye(); }
    Color AmbientLight() const { return light_; }

    void AddMesh(const Mesh& mesh, const Material& material, const Pose& pose, const Sighting& sighting);

    /// Gives the mesh that was added last its next bone: where the mesh would stand if it all followed that bone.
    void AddBone(const Pose& pose);

    /// The quads that follow are drawn in the order given, after runs of a lower `order` or a greater distance.
    void BeginQuads(const Texture* texture, float distance, int order = 0);
    void AddQuad(const Quad& quad);

    /// Any four corners, in order round the edge, at world positions.
    void AddCorners(std::array<QuadVertex, 4> corners);

    /// A soft spot of light that faces the eye, `size` metres across.
    void AddGlare(Vec3 centre, float size, Color color);

    std::span<const MeshItem> Meshes() const { return meshes_; }
    std::span<const Rows> Bones() const { return bones_; }
    std::span<const QuadRun> QuadRuns() const { return runs_; }
    std::span<const QuadVertex> QuadVertices() const { return quadVertices_; }

private:
    View view_{Pose{}, 1.0f, 1.0f};
    Color light_;
    std::vector<MeshItem> meshes_;
    std::vector<Rows> bones_;
    std::vector<QuadRun> runs_;
    std::vector<QuadVertex> quadVertices_;
};

}  // namespace Platform
