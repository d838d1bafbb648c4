/*
 * Enabled lights join the render system's list, and flares scale both bounds and glare by
 * brightness.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/frame/DrawList.h"

namespace Platform {

void Light::OnEnable() {
    RenderSystem::Get().lights.Add(*this);
}

void Light::OnDisable() {
    RenderSystem::Get().lights.Remove(*this);
}

Bounds Flare::WorldBounds() const {
    // Size 2 at brightness 1.5 reaches 1.5 metres each way; a negative brightness counts as 0.
    return Bounds::Around(Self().Position(), kOne * (0.5f * size * std::max(brightness, 0.0f)));
}

void Flare::Submit(DrawList& list, const Sighting& sighting) const {
    if (brightness <= 0.0f) return;
    list.AddGlare(Self().DrawnPose().position, size * brightness, color.WithAlpha(color.a * sighting.opacity));
}

}  // namespace Platform
