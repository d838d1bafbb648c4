#pragma once

#include "content/kit/MeshBuilder.h"

namespace Corvid::Content {

struct WheelStyle {
    float width = 0.27f;  ///< Metres.
    float rim = 0.64f;    ///< As a share of the tyre's radius.
    int spokes = 5;
    float spokeShare = 0.45f;  ///< Of the way round that is spoke rather than gap.
    Color color = Color::Hex(0xD3DAE2);
};

/// A wheel about the origin, whose rim faces +x. A coarse one is for the distance.
MeshData WheelModel(float radius, const WheelStyle& style, bool coarse = false);

}  // namespace Corvid::Content
