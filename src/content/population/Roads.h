#pragma once

#include "content/city/City.h"
#include "core/Prelude.h"

namespace Corvid::Content {

/// Turns the island's road graph into the nodes and junctions that traffic follows, and wires the traffic lights to
/// them. Returns the parent of them all.
Object& BuildRoads(const City::Scenery& scenery);

}  // namespace Corvid::Content
