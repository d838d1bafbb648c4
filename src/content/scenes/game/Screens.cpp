/*
 * Builds the minimap, the HUD, the navigation arrow and the menus, in an order set by what each
 * needs from the one before. Both gameplay cameras must exist by now, as the minimap and the arrow
 * take them.
 */
#include "content/scenes/game/GameScene.h"
#include "content/screens/GameMenus.h"
#include "content/screens/hud/Wayfinding.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "core/progress/PlayerManager.h"
#include "core/services/Settings.h"
#include "platform/render/Camera.h"

namespace Corvid::Content {

void AddScreens(GameScene& scene) {
    GameManager& hub = *scene.hub;
    Minimap& minimap = AddMinimap(scene.player->Self(), *scene.camera, *scene.chaseCamera);
    // The HUD is given the target that the minimap's camera draws to, so the minimap is made
    // first. Its own link to the HUD can be set only afterwards, once BuildHud has returned.
    const HudOwners owners{hub, *scene.progress, *scene.player, minimap.mapCam->Need<Camera>().target};
    scene.hud = BuildHud(owners);
    scene.minimap = minimap;
    minimap.map = scene.hud.minimap;
    AddNavigationArrow(*scene.camera, *scene.chaseCamera, *scene.hud.meter);

    AddMenuButtons(owners, AddGameMenus({.game = hub,
                                         .player = *scene.progress,
                                         .settings = hub.Self().Need<Settings>(),
                                         .hud = *scene.hud.root,
                                         .minimap = *scene.hud.minimap,
                                         .bigCam = AddBigMapCamera()}));
}

}  // namespace Corvid::Content
