#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Hides the ammunition texts while the player has no gun in hand.
class AmmoMelee : public Component {
public:
    Ref<StatesManager> states;
    Ref<Text> curAmmo, curCar;

private:
    void OnFrame() override;
};

}  // namespace Corvid
