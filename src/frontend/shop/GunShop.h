#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The shop in the pause menu.
class GunShop : public Component {
public:
    /// Shows `amount` at once, without rolling.
    void ShowMoney(int amount);
};

}  // namespace Corvid
