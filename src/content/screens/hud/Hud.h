#pragma once

#include <map>

#include "core/Prelude.h"
#include "platform/render/Texture.h"

namespace Corvid {
class GameManager;
class GameMenu;
}  // namespace Corvid

namespace Corvid::Content {

/// The components that the HUD shows and works. It fills their fields.
struct HudOwners {
    GameManager& hub;  ///< With its cameras, and PoliceManager beside it.
    PlayerManager& progress;
    StatesManager& player;  ///< With BloodScreen and DriveVehicle beside it.
    TexturePtr map;         ///< What the minimap's camera films.
};

/// The parts of the HUD that none of its owners holds.
struct Hud {
    Ref<Object> root;    ///< The canvas, which is hidden during the opening.
    Ref<Object> panels;  ///< A canvas within it, over the controls.
    Ref<Object> minimap;
    Ref<Object> meter;                         ///< The navigation arrow's distance.
    std::map<int, Ref<Object>> weaponButtons;  ///< By weapon id.
    Ref<Button> jobStart, jobAction;           ///< Hidden, and bound to nothing.
    Ref<Image> jobImage;
    Ref<Object> jobTimer;
};

Hud BuildHud(const HudOwners& owners);
/// The buttons that open the pause menu and the offer of free money.
void AddMenuButtons(const HudOwners& owners, GameMenu& menu);

}  // namespace Corvid::Content
