#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace Platform {

/// A flat, unlit, blended picture in its object's x-y plane, the right way round when looked at along +z.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color;
    Vec2 size{1.0f, 1.0f};  ///< Metres.
    bool faceCamera = false;
    int order = 0;  ///< Higher is drawn later.

    Bounds WorldBounds() const override;

private:
    void Submit(DrawList& list, const Sighting& sighting) const override;
};

}  // namespace Platform
