#pragma once

#include "frontend/shop/ShopScreen.h"

namespace Corvid::Content {

/// The marks of the chosen tab and item, which the scene's manager moves.
struct ShopMarkers {
    Widget& tab;
    Widget& item;
};

/// Stocks either shop, builds its panel below its object, which is a canvas, and fills the fields that they share.
ShopMarkers AddShopPanel(ShopScreen& shop);

/// The turntable with every model on it, filmed into `place`, where a drag turns it.
void AddShowroom(ShopScreen& shop, Object& place);

}  // namespace Corvid::Content
