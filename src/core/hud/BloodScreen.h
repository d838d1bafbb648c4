#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// On the player: flashes a red overlay when he is hurt.
class BloodScreen : public Component {
public:
    Ref<CanvasGroup> gridBlood;

    void Blood() { Start(BloodIE()); }

private:
    Routine BloodIE();
};

}  // namespace Corvid
