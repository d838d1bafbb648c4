#pragma once

#include "platform/render/Atmosphere.h"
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
    float halo = 1.0f;       ///< Scales a lamp's halo; 0 for none.

    Atmosphere atmosphere;     ///< Of the sun: the sky that goes with it.
    float shadowRange = 0.0f;  ///< Of the sun: metres from the camera; 0 leaves it to the quality level.

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A glare that faces the camera.
class Flare : public Renderer {
public:
    Color color;
    float brightness = 1.0f;
    float size = 2.0f;  ///< Metres across at brightness 1.

    Bounds WorldBounds() const override;

private:
    void Submit(DrawList& list, const Sighting& sighting) const override;
};

}  // namespace Platform
