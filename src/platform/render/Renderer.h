#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Something that cameras draw, on its object's layer.
class Renderer : public Component {
public:
    float drawDistance = kInfinity;  ///< Metres; the camera's distance for the layer holds too.

    virtual Bounds WorldBounds() const = 0;

    /// Whether a gameplay camera has it in view and within range. Worked out without drawing; false while not live.
    bool IsSeen() const;
};

}  // namespace Platform
