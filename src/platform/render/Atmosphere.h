#pragma once

#include "platform/math/Color.h"

namespace Platform {

/// The colours of the sky and of the light that comes from it. The defaults are a clear noon.
struct Atmosphere {
    Color zenith = Color::Hex(0x4A94E0);
    Color horizon = Color::Hex(0xCFE6F5);       ///< Also the colour of haze and fog.
    Color glare = Color::Hex(0xFFF0D0, 0.35f);  ///< The sky around the sun; alpha is its strength.
    Color shade = Color::Hex(0xAFB6DF);         ///< White, facing up, out of the sun.
    Color bounce = Color::Hex(0xABA2A6);        ///< White, facing down.
};

}  // namespace Platform
