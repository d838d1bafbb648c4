#pragma once

#include "frontend/pause/GameMenu.h"

namespace Corvid::Content {

/// Those that call on something other than the menu.
struct PauseButtons {
    Button& shop;
    Button& refuse;
    Button& settings;
};

/// The buttons and the big map, below the menu's object, which is a canvas.
PauseButtons AddPausePanel(GameMenu& menu, Camera& bigCam);

}  // namespace Corvid::Content
