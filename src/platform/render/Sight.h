#pragma once

#include "platform/math/Bounds.h"

namespace Platform {

/// Whether a gameplay camera would see a renderer with those bounds on that layer, drawn no farther than
/// `drawDistance` metres, whether or not one stands there. Worked out without drawing.
bool IsSeenAt(const Bounds& bounds, int layer, float drawDistance = kInfinity);

}  // namespace Platform
