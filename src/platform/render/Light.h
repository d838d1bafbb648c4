#pragma once

#include "platform/render/Renderer.h"

namespace Platform {

/// The sun, whose direction is its object's forward, or a lamp, which shows as a halo and lights what is close to it.
class Light : public Component {
public:
    enum class Kind { Sun, Lamp };

    Kind kind = Kind::Lamp;
    Color color;
    float intensity = 1.0f;  ///< 1 is full day for the sun; a brake lamp goes to 8.
    float range = 2.0f;      ///< Metres, of a lamp.
};

/// A glare that faces the camera.
class Flare : public Renderer {
public:
    Color color;
    float brightness = 1.0f;
    float size = 2.0f;  ///< Metres across at brightness 1.

    Bounds WorldBounds() const override;
};

}  // namespace Platform
