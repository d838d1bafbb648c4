#pragma once

#include "frontend/ads/AdsManager.h"

namespace Corvid::Content {

/// Tells the running engine about the game's scenes, in the order of their build indices.
void RegisterScenes(Market market = BuildMarket());

}  // namespace Corvid::Content
