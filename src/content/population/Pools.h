#pragma once

#include "content/people/Characters.h"
#include "core/Prelude.h"

namespace Corvid::Content {

/// The stock of people and cars that the streets are filled from.
void AddPopulationPools(const ResourcesPtr& weapons);

}  // namespace Corvid::Content
