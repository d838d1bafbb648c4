#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The panel that offers a video for money, in the main menu and in the game.
struct FreeMoneyOffer {
    Ref<Object> panelADFree;
    Ref<Text> textAD;
    Ref<Object> watchBtn;

    /// Shows it, with the watch button only if there is a video to watch.
    void ShowOffer(bool online) const;
};

}  // namespace Corvid
