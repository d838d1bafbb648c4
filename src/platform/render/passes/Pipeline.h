#pragma once

#include <list>

#include "platform/render/passes/OverlayPass.h"
#include "platform/render/passes/QuadPass.h"
#include "platform/render/passes/ShadowPass.h"
#include "platform/render/passes/SkyPass.h"

namespace Platform::Gl {

/// Runs the passes that make up a frame.
class Pipeline {
public:
    explicit Pipeline(bool rehearses);

    /// The live cameras into their targets and into `screen`, and then the overlay.
    void DrawFrame(RenderSystem& system, const Surface& screen);
    void DrawTarget(const RenderSystem& system, const Camera& camera, bool smooth);
    void ForgetShadows() { shadows_.Forget(); }

    Device device;

private:
    bool SmoothsEdges(const RenderSystem& system) const;
    void DrawCameras(const RenderSystem& system, std::span<const Camera* const> cameras, const Surface& surface,
                     bool smooth);
    void DrawCamera(const RenderSystem& system, const Camera& camera, bool shadowed);
    void DrawOverlay(const RenderSystem& system, const Surface& screen);
    const Framebuffer& MultisampledLike(const Surface& surface);

    BufferName viewBuffer_;
    MeshPass meshes_{device};
    QuadPass quads_{device};
    SkyPass sky_{device};
    OverlayPass overlay_{device};
    ShadowPass shadows_{meshes_, viewBuffer_};
    std::list<Framebuffer> multisampled_;  ///< The most recently used first.
    DrawList list_;
    ScreenList screenList_;
    int framesToSweep_ = 0;
    std::array<bool, Graphics::kQualityLevels> rehearsed_;
};

}  // namespace Platform::Gl
