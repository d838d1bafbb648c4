/*
 * Pictures the heads-up display, aiming, the weapon menu and other moments of play. A view starts
 * a game with a chosen profile, brings about the state it wants, and then shoots one picture or
 * gathers several into a grid. Some views report raw keys through Press and Hold, others steer
 * with an Autopilot. The manager singletons are used after the game has been started. A key given
 * to Hold stays down, so the picture that follows shows its effect.
 */
#include "autopilot/Autopilot.h"
#include "autopilot/Profile.h"
#include "content/pickups/PickupModels.h"
#include "content/pickups/Pickups.h"
#include "content/weapons/Armoury.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/minimap/NavigationArrow.h"
#include "core/player/Controls.h"
#include "core/progress/PlayerManager.h"
#include "platform/input/InputSystem.h"
#include "population/police/PoliceManager.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid;

void StartSeasoned() {
    StartGame({.money = 12450, .health = 80, .armour = 30, .weapons = Profile::EveryGun(), .rounds = 90});
}

void Press(Stage& stage, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        InputSystem::Get().ReportKey(key, true);
        InputSystem::Get().ReportKey(key, false);
        stage.Seconds(0.4f);
    }
}

// Does not release the key, so later calls add to it. With zero seconds it merely puts the key
// down, to be combined with the next one.
void Hold(Stage& stage, const char* key, float seconds) {
    InputSystem::Get().ReportKey(key, true);
    stage.Seconds(seconds);
}

const View kHud("hud", [](Stage& stage) {
    StartSeasoned();
    Press(stage, {"tab", "3", "4"});
    stage.Seconds(6.0f);
    PoliceManager::inst->PlusStar(2);
    PlayerManager::inst->TextMessage(5.0f, "Lose your police tail to save", true);
    NavigationArrow::inst->RotateOnOff(GameManager::instance->savePoints.at(2).Get(), true);
    // Shift goes down first and no time passes, so the whole 1.2 seconds of walking have both keys
    // held.
    Hold(stage, "left shift", 0.0f);
    Hold(stage, "w", 1.2f);
    stage.Shoot();
});

const View kHudTouch("hud-touch", [](Stage& stage) {
    Autopilot pilot;
    StartSeasoned();
    pilot.Equip(WeaponId::kPistol);
    pilot.Wait(6.0f);
    stage.Shoot();
});

const View kHudVehicles("hud-vehicles", [](Stage& stage) {
    InputSystem::Get().ForceTouchMode();
    stage.SetSize(800, 600);
    StartSeasoned();
    const GameManager& hub = *GameManager::instance;
    // Hidden first, so that the displays below are not drawn over it.
    hub.TPS_UI->SetActive(false);
    std::vector<Bitmap> pictures;
    for (const auto& hud : {hub.Car_UI, hub.Heli_UI, hub.Tank_UI, hub.Boat_UI}) {
        hud->SetActive(true);
        stage.Frames(2);
        pictures.push_back(stage.Capture());
        // Switched off again, or it would still show in the next vehicle's picture.
        hud->SetActive(false);
    }
    stage.Save(Grid(pictures, 2));
});

const View kAiming("aiming", [](Stage& stage) {
    StartSeasoned();
    Press(stage, {"tab", "3", "3"});
    Hold(stage, "mouse right", 1.0f);
    // The right button is still down from the line before, so this fires while aiming, and the
    // picture is taken with both held.
    Hold(stage, "mouse left", 0.15f);
    stage.Shoot();
});

const View kGrenadeArc("aiming-grenade", [](Stage& stage) {
    StartSeasoned();
    Press(stage, {"tab", "4", "1"});
    InputSystem::Get().ReportMouse({}, {200.0f, 60.0f});
    // Nothing is thrown: the button stays down and the picture shows the aim.
    Hold(stage, "mouse right", 1.0f);
    stage.Shoot();
});

const View kEveryGun("aiming-every-gun", [](Stage& stage) {
    Autopilot pilot;
    stage.SetSize(640, 360);
    StartGame({.weapons = Profile::EveryGun(), .emptyStreets = true});
    // Worked out once, before any gun is fired, so that all the guns aim at the same spot: 6 m
    // aside and 30 m ahead.
    const Vec3 target = PlayerStates().Self().ToWorld({6.0f, 1.5f, 30.0f});
    std::vector<Bitmap> pictures;
    for (const int id : Profile::EveryGun()) {
        pilot.Equip(id);
        // The sniper rifle is the one gun pictured without zoom.
        pilot.thumbs.Hold(Controls::kZoom, id != WeaponId::kSniper);
        pilot.LookAt(target);
        // Read after Equip, which changes the current weapon.
        const RuntimeWeapon& gun = *PlayerStates().curWeapon;
        // Fires a sixteenth of the magazine, but at least one round: 100 rounds stop at 94, 30 at
        // 29 and 5 at 4. An empty gun gets a goal of -1, which it can't reach, so the 2 second
        // limit below ends the wait.
        const int left = gun.curAmmo - std::max(1, gun.curAmmo / 16);
        pilot.thumbs.Hold(Controls::kFire);
        pilot.Until([&] { return gun.curAmmo <= left; }, 2.0f);
        pilot.Frame();
        pictures.push_back(stage.Capture());
        // Comes after the capture, so the gun is pictured while firing. Without it, zoom and fire
        // would carry over to the next gun.
        pilot.thumbs.ReleaseAll();
        pilot.Wait(2.0f);
    }
    stage.Save(Grid(pictures, 3));
});

const View kScope("scope", [](Stage& stage) {
    StartSeasoned();
    Press(stage, {"tab", "3", "5"});
    Hold(stage, "mouse right", 1.0f);
    stage.Shoot();
});

const View kWeaponMenu("weapon-menu", [](Stage& stage) {
    using namespace WeaponId;
    StartGame({.money = 3200, .weapons = {kPistol, kShotgun, kM16, kAk47, kSniper}});
    Press(stage, {"tab", "2", "1", "tab", "3"});
    stage.Shoot();
});

const View kDailyGift("daily-gift", [](Stage& stage) {
    StartGame({.giftDue = true});
    stage.Seconds(1.0f);
    stage.Shoot();
});

const View kOpening("opening", [](Stage& stage) {
    stage.SetSize(640, 360);
    StartGame({.firstPlay = true});
    std::vector<Bitmap> pictures;
    // The eight pictures end 7.36 seconds in. One more, 4 seconds later, fills the three by three
    // grid.
    for (int i = 0; i < 8; ++i) {
        stage.Seconds(0.92f);
        pictures.push_back(stage.Capture());
    }
    stage.Seconds(4.0f);
    pictures.push_back(stage.Capture());
    stage.Save(Grid(pictures, 3));
});

const View kWasted("wasted", [](Stage& stage) {
    StartSeasoned();
    stage.Seconds(1.0f);
    // Far more than the 80 health and 30 armour that StartSeasoned gives.
    PlayerStates().ExplosionHit(500.0f, Fraction::Enemy, StatesManager::ExplosFrom::Vehicle, true);
    stage.Seconds(1.7f);
    stage.Shoot();
});

const View kPickups("pickups", [](Stage& stage) {
    using namespace Content;
    stage.Studio();
    // Needs at least nine entries, since guns 1 and 8 are used below.
    const std::vector<WeaponPtr> guns = AIWeapons();
    // Seven pickups, 1.4 m apart, run from 4.2 to -4.2 and so are centred on the camera's line.
    float x = 4.2f;
    for (const Template& pickup :
         {PickupTemplate(Items::health), PickupTemplate(Items::armor), PickupTemplate(Items::star),
          PickupTemplate(Items::money), AmmoTemplate(guns[1]), AmmoTemplate(guns[8]), PickupTemplate(Items::save)}) {
        Instantiate(pickup, kRight * x);
        x -= 1.4f;
    }
    for (const bool broken : {false, true})
        BuildCashMachine(Object::Create("Cash machine", At({broken ? -0.9f : 0.9f, 0.0f, -4.0f})), broken);
    stage.Seconds(0.3f);
    stage.Look({0.0f, 3.6f, 8.0f}, {0.0f, 0.9f, -1.0f}, 38.0f);
    stage.Shoot();
});

}  // namespace
}  // namespace Shots
