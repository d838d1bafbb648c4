#pragma once

#include <array>

#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace Corvid::Content {

using namespace Platform;

/// The parts of the sky that a day-night cycle moves. Colours, shade, fog and the light's direction follow them.
struct Sky {
    Ref<Object> object;    ///< Has the renderer with `material`.
    MaterialPtr material;  ///< Its texture offset runs from 0 at noon to 0.5 at midnight.
    Ref<Object> sunTilt;
    Ref<Object> moonTilt;
    std::array<Ref<Object>, 2> wayPoints;  ///< The pivots' rotation at the horizon, and high up.
    Ref<Light> lightSun;
    Ref<Object> stars;
};

/// Sun, moon, stars and clouds, and the scene's sunlight, at noon.
Sky BuildSky();

/// Puts everything where the cycle has it at `hour`, from 0 to 24: for a scene without a cycle, and for pictures.
void SetHour(const Sky& sky, float hour);

/// Whether windows and street lamps are lit.
bool IsNight(float hour);

}  // namespace Corvid::Content
