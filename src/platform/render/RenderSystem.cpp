/*
 * Graphics keeps no state of its own here: its static methods read and write the current
 * RenderSystem's fields.
 */
#include "platform/render/RenderSystem.h"

#include "platform/render/Graphics.h"

namespace Platform {

const Light* RenderSystem::Sun() const {
    const auto& all = lights.Items();
    // Searches from the back, so the later of two suns in the list wins.
    const auto sun = std::find_if(all.rbegin(), all.rend(), [](const Light* l) { return l->kind == Light::Kind::Sun; });
    return sun == all.rend() ? nullptr : *sun;
}

void RenderSystem::ResetForScene() {
    fog = false;
    shaker = {};
}

int Graphics::Quality() {
    return RenderSystem::Get().quality;
}

void Graphics::SetQuality(int level) {
    // Levels outside the range are clamped, so -1 becomes 0.
    RenderSystem::Get().quality = std::clamp(level, 0, kQualityLevels - 1);
}

bool Graphics::Fog() {
    return RenderSystem::Get().fog;
}

void Graphics::SetFog(bool on) {
    RenderSystem::Get().fog = on;
}

}  // namespace Platform
