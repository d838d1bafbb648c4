#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace Platform {

/// A coarser mesh that takes over from a distance on.
struct DetailLevel {
    float from = 0.0f;  ///< Metres from the camera to the bounds, at quality 0.
    MeshPtr mesh;
};

enum class Shadow {
    None,
    Scenery,  ///< Never moves: it is in the cached shadow map at every quality.
    Moving,   ///< Casts from quality 2.
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer(MeshPtr drawnMesh, MaterialPtr drawnWith, Shadow casts = Shadow::None)
        : mesh(std::move(drawnMesh)), material(std::move(drawnWith)), shadow(casts) {}

    MeshPtr mesh;
    MaterialPtr material;
    Shadow shadow;
    std::vector<DetailLevel> farther;  ///< Nearest first.

    Bounds WorldBounds() const override;
};

/// A mesh bent by bones. Its bounds follow the first bone, so that a ragdoll stays in them.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// Takes the bones as they stand now for the pose in which the mesh was modelled.
    void Bind(const std::vector<Object*>& bones);

    Bounds WorldBounds() const override;
};

}  // namespace Platform
