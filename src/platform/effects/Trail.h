#pragma once

#include "platform/render/Renderer.h"

namespace Platform {

/// A fading ribbon along the way that its object has come.
class Trail : public Renderer {
public:
    float time = 0.5f;   ///< Seconds that a point lasts.
    float width = 0.2f;  ///< Metres.
    Color color;

    void Clear();

    Bounds WorldBounds() const override;
};

}  // namespace Platform
