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
    void DrawTarget(RenderSystem& system, const Camera& camera, bool smooth);

    /// Makes the next frame finish at once what is otherwise spread over several: shadows and fades.
    void Settle();

    Device device;

private:
    bool SmoothsEdges(const RenderSystem& system) const;
    void DrawCameras(RenderSystem& system, std::span<const Camera* const> cameras, const Surface& surface, bool smooth);
    void DrawCamera(RenderSystem& system, const Camera& camera, bool shadowed);
    void DrawOverlay(const RenderSystem& system, const Surface& screen);
    const Framebuffer& MultisampledLike(const Surface& surface);

    BufferName viewBuffer_;
    MeshPass meshes_{device};
    QuadPass quads_{device};
    SkyPass sky_{device};
    OverlayPass overlay_{device};
    ShadowPass shadows_{meshes_, viewBuffer_};
    std::list<Framebuffer> multisampled_;  ///< The most recently used first.
    std::size_t multisampledUsed_ = 0;     ///< Of those, how many have been drawn into since the last sweep.
    DrawList list_;
    ScreenList screenList_;
    int framesToSweep_ = 0;
    bool settling_ = false;
    bool rehearses_;
    bool rehearsing_ = false;
    std::pair<std::uint32_t, int> rehearsedFor_;  ///< The id of a scene's sun, and a quality.
};

}  // namespace Platform::Gl
