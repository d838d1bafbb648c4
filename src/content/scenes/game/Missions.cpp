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
#include "missions/start/QueueMissions.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

CarLine& AddRouteLine() {
    Object& line = Object::Create("Route line");
    line.Add<MeshRenderer>(
        nullptr,
        MakeMaterial(
            {.color = Palette::kAccent.WithAlpha(0.6f), .blend = Blend::Alpha, .lit = false, .twoSided = true}));
    Object& start = Object::Create("Route start");
    start.Add<NavAgent>().SetEnabled(false);
    CarLine& route = line.Add<CarLine>();
    route.point = start.Add<CarNavMesh>();
    return route;
}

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
    Object::Create("Story").Add<QueueMissions>();
    AddJobBoard(scene.hud);
    Object::Create("Garage cars").Add<GarageManager>();
    Object::Create("Police station").Add<PoliceStationManager>();
}

}  // namespace Corvid::Content
