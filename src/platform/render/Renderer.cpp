/*
 * Keeps a renderer in the current RenderSystem's index while it is enabled, and tests bounds
 * against the gameplay cameras' present views. A moved transform only marks the index entry stale;
 * its bounds are taken anew later.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/Sight.h"
#include "platform/render/frame/View.h"

namespace Platform {

bool IsSeenAt(const Bounds& bounds, int layer, float drawDistance) {
    return std::ranges::any_of(RenderSystem::Get().cameras.Items(), [&](const Camera* camera) {
        if (!camera->gameplay || !Includes(camera->cullingMask, layer)) return false;
        const View& view = camera->ViewNow();
        // Zoom stretches the draw distance: with 40 metres, a zoom of 2 and a layer range of 100,
        // the limit is 80.
        return view.Overlaps(bounds) &&
               view.DistanceTo(bounds) < std::min(view.Range(layer), drawDistance * view.Zoom());
    });
}

bool Renderer::IsSeen() const {
    return IsLive() && IsSeenAt(WorldBounds(), Self().Layer(), drawDistance);
}

void Renderer::OnEnable() {
    WatchTransform();
    RenderSystem::Get().renderers.Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Get().renderers.Remove(*this);
}

void Renderer::OnTransformChanged() {
    // The slot is -1 outside the index, where there is no entry to mark.
    if (slot_ >= 0) RenderSystem::Get().renderers.MarkStale(*this);
}

void Renderer::OnPlacementChanged() {
    OnTransformChanged();
}

}  // namespace Platform
