#pragma once

#include "platform/render/Material.h"

namespace Shots {

/// A plain town around the origin, with its main street along +z at `ground`, for judging light and effects and for
/// measuring. It has ten thousand renderers and fills the budget of triangles. Gives the material that lights its
/// windows.
Platform::MaterialPtr BuildTestStreet(float ground = 0.0f);

}  // namespace Shots
