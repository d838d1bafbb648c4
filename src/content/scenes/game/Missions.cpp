#include "content/missions/Levels.h"
#include "content/missions/Markers.h"
#include "content/missions/MissionScreens.h"
#include "content/missions/StartPoints.h"
#include "content/scenes/game/GameScene.h"
#include "content/screens/hud/MapIcons.h"
#include "content/screens/theme/Theme.h"
#include "content/sound/Sounds.h"
#include "core/weapons/Weapon.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/jobs/MissionController.h"
#include "missions/route/CarLine.h"
#include "missions/sales/GarageManager.h"
#include "missions/sales/PoliceStationManager.h"

namespace Corvid::Content {
namespace {

void AddJobBoard(const Hud& hud) {
    MissionController& board = Object::Create("Job board").Add<MissionController>();
    board.btnStartMission = Theme::OnClick(*hud.jobStart, board, &MissionController::StartMission).Self();
    board.btnAction = Theme::OnClick(*hud.jobAction, board, &MissionController::OnBtnAction).Self();
    board.startImage = hud.jobImage;
    board.timerObj = hud.jobTimer;
    board.taxiS = SymbolSprite(Symbol::kTaxi);
    board.cargoS = SymbolSprite(Symbol::kTruck);
    board.hornClip = Clip(Sound::Horn);
    board.missionTaxi = board.Self().AddChild("Taxi job");
    board.missionCargo = board.Self().AddChild("Cargo job");
    board.stopPlace = Object::Create("Stop place");
    board.carLine = AddRouteLine();
}

}  // namespace

void AddMissions(GameScene& scene) {
    RepeatMissionManager& director = Object::Create("Mission director").Add<RepeatMissionManager>();
    director.carLine = AddRouteLine();
    director.weaponUI_sniper = scene.hud.weaponButtons.at(WeaponId::kSniper);
    director.weaponUI_rpg = scene.hud.weaponButtons.at(WeaponId::kRpg);
    AddLevels({scene, director});
    AddMissionScreens({scene, director});
    AddStartPoints(*scene.hub);
    AddJobBoard(scene.hud);
    Object::Create("Garage cars").Add<GarageManager>();
    Object::Create("Police station").Add<PoliceStationManager>();
}

}  // namespace Corvid::Content
