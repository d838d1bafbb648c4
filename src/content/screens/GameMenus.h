#pragma once

#include "frontend/pause/GameMenu.h"

namespace Corvid {
class GameManager;
class Settings;
}  // namespace Corvid

namespace Corvid::Content {

/// What the menus need of the game scene.
struct GameMenusSetup {
    GameManager& game;
    PlayerManager& player;
    Settings& settings;
    Object& hud;  ///< This and the minimap are hidden while the shop is open.
    Object& minimap;
    Camera& bigCam;  ///< Films the whole map into a square target, from an inactive object of its own.
};

/// Adds the pause menu with the big map, the shop, the settings, the offers, the stop panel and the rate prompt, and
/// fills the fields of the three managers that belong to them.
GameMenu& AddGameMenus(const GameMenusSetup& scene);

}  // namespace Corvid::Content
