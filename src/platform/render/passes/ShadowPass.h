#pragma once

#include <memory>

#include "platform/render/Light.h"
#include "platform/render/frame/QualityLevel.h"
#include "platform/render/gl/ViewBlock.h"
#include "platform/render/passes/MeshPass.h"
#include "platform/render/passes/ShadowMap.h"

namespace Platform::Gl {

/// Keeps the sun's shadow maps around the camera. The scenery's map is kept from frame to frame; before it gets too
/// old, its successor is drawn a few casters at a time, so that no frame pays for all of it.
class ShadowPass {
public:
    ShadowPass(MeshPass& meshes, const BufferName& viewBuffer) : meshes_(meshes), viewBuffer_(viewBuffer) {}

    void Update(const RenderSystem& system, const Light& sun, const Pose& eye);

    /// Makes the next Update draw everything at once.
    void Forget();

    /// After an Update: draws an invisible caster of every kind.
    void Rehearse(const RenderSystem& system);

    /// Binds the maps and tells `block` and `setup` how to read them.
    void Apply(Vec3 origin, ViewBlock& block, MeshPass::Setup& setup) const;

private:
    void UpdateScenery(const RenderSystem& system, Vec3 toSun, Vec3 eye);
    void BeginScenery(const RenderSystem& system, Vec3 toSun, Vec3 eye);
    void ContinueScenery(int triangles);
    void DrawMoving(const RenderSystem& system, Vec3 toSun, const Pose& eye);
    void DrawCasters(const ShadowMap& map);

    MeshPass& meshes_;
    const BufferName& viewBuffer_;
    DrawList list_;
    const QualityLevel* quality_ = &kQualityTable[0];
    float range_ = 0.0f;  ///< Metres from the camera within which shadows show, at street level.
    std::uint32_t sunId_ = 0;

    std::unique_ptr<ShadowMap> scenery_;
    std::unique_ptr<ShadowMap> successor_;
    std::uint32_t sceneryRevision_ = 0;
    Refs<Renderer> waiting_;  ///< Casters that the successor still lacks.
    bool building_ = false;

    std::unique_ptr<ShadowMap> moving_;
    Refs<Renderer> movingCasters_;
};

}  // namespace Platform::Gl
