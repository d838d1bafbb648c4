#pragma once

#include "platform/render/Graphics.h"

namespace Platform {

struct QualityLevel {
    int shadowMapSize;  ///< Texels along a side.
    float shadowRange;  ///< Metres from the camera.
    float detail;       ///< Scales the distances of the detail levels.
    bool fineShadows;   ///< Four samples for each pixel in place of one.
    bool movingShadows;
    bool smoothsInSoftware;  ///< A real GPU smooths edges at every level.
};

inline constexpr QualityLevel kQualityTable[Graphics::kQualityLevels] = {
    {2048, 110.0f, 1.0f, false, false, false},
    {4096, 150.0f, 1.5f, true, false, true},
    {4096, 150.0f, 2.0f, true, true, true},
};

}  // namespace Platform
