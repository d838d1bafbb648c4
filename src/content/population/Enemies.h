#pragma once

#include "core/Prelude.h"

namespace Corvid::Content {

// Both are known to the store by their order in City::Places, so new ones go at the end.
void AddGangSites();
void AddWorldTanks();

}  // namespace Corvid::Content
