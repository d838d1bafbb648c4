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

class MeshRenderer : public Renderer {
public:
    MeshRenderer(MeshPtr drawnMesh, MaterialPtr drawnWith, Shadow casts = Shadow::None)
        : mesh(std::move(drawnMesh)), material(std::move(drawnWith)), shadow(casts) {}

    MeshPtr mesh;
    MaterialPtr material;
    Shadow shadow;
    std::vector<DetailLevel> farther;  ///< Nearest first.

    Bounds WorldBounds() const override;

protected:
    void Submit(DrawList& list, const Sighting& sighting) const override;
    bool HasSteadyBounds() const override;
    Shadow Casts() const override { return shadow; }

    /// The detail level for `distance`; null when there is nothing to draw.
    const Mesh* MeshAt(float distance) const;
};

/// A mesh bent by bones. Its bounds follow the first bone, so that a ragdoll stays in them.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int kMaxBones = 48;

    using MeshRenderer::MeshRenderer;

    /// Takes the bones as they stand now for the pose in which the mesh was modelled.
    void Bind(const std::vector<Object*>& bones);

    Bounds WorldBounds() const override;

private:
    struct BoundBone {
        Ref<Object> object;
        Pose meshInBone;  ///< The mesh's space as the bone saw it when it was bound.
    };

    void Submit(DrawList& list, const Sighting& sighting) const override;
    bool HasSteadyBounds() const override { return false; }

    std::vector<BoundBone> bones_;
};

}  // namespace Platform
