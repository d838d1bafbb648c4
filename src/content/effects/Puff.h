#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace Corvid::Content {

/// A picture of billows, lit from above: the stuff of clouds, smoke and fireballs.
struct Puff {
    struct Lobe {
        Platform::Vec2 centre;
        float radius;
    };

    std::vector<Lobe> lobes;
    Platform::Color shadow;  ///< Of the undersides; the tops are white.
    float softness = 0.02f;  ///< The width of its edge.

    Platform::Color At(Platform::Vec2 point) const;
};

}  // namespace Corvid::Content
