/*
 * Creates the mission director and builds the levels, mission screens, start points, jobs, garages
 * and police station around it and the scene. It draws on the hub, the HUD and the scenery, so it
 * has to follow the stages that fill them.
 */
#include "content/jobs/Jobs.h"
#include "content/jobs/Sales.h"
#include "content/missions/Levels.h"
#include "content/missions/Markers.h"
#include "content/missions/MissionScreens.h"
#include "content/missions/StartPoints.h"
#include "content/scenes/game/GameScene.h"
#include "core/hub/GameManager.h"
#include "core/weapons/Weapon.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/route/CarLine.h"

namespace Corvid::Content {

void AddMissions(GameScene& scene) {
    RepeatMissionManager& director = Object::Create("Mission director").Add<RepeatMissionManager>();
    director.carLine = AddRouteLine();
    // Looked up by weapon id, so the HUD must already have a button for both of these weapons.
    director.weaponUI_sniper = scene.hud.weaponButtons.at(WeaponId::kSniper);
    director.weaponUI_rpg = scene.hud.weaponButtons.at(WeaponId::kRpg);
    AddLevels({scene, director});
    AddMissionScreens({scene, director});
    AddStartPoints(*scene.hub);
    AddJobBoard(scene.hud);
    scene.hub->garages = {AddGarages(scene.scenery)};
    AddPoliceStation(scene.scenery);
}

}  // namespace Corvid::Content
