#pragma once

#include "frontend/shop/ShopScreen.h"

namespace Corvid::Content {

/// Fills the shop's three lists of items.
void StockShop(ShopScreen& shop);

/// Builds what the shop shows for a shop id, facing +z.
Template ModelOfItem(int shopId);

}  // namespace Corvid::Content
