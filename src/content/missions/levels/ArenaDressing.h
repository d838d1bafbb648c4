#pragma once

#include "content/city/Places.h"
#include "core/Prelude.h"

namespace Corvid::Content {

/// Fills the stands, and marks the way out. `root` stands at the world's origin.
void DressArena(Object& root, const City::Places::Arena& arena);

}  // namespace Corvid::Content
