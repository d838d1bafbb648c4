#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace Platform {

/// A fading ribbon along the way that its object has come.
class Trail : public Renderer {
public:
    float time = 0.5f;   ///< Seconds that a point lasts.
    float width = 0.2f;  ///< Metres.
    Color color;
    float additive = 0.0f;  ///< From 0, which covers what is behind, to 1, which only adds light.

    void Clear();

    Bounds WorldBounds() const override;

private:
    struct Point {
        Vec3 position;
        float born;  ///< Game time.
    };

    void OnDisable() override;
    void OnLateFrame() override;
    void Submit(DrawList& list, const Sighting& sighting) const override;

    std::vector<Point> points_;  ///< Oldest first; the last one stays with the object.
};

}  // namespace Platform
