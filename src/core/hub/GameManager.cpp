/*
 * Holds the scene's shared state and the calls that switch its HUD, start points and cameras.
 * OnCreate publishes the instance and finds the player; the free functions at the end go through
 * both, so they work only after it. Requests to enter or leave a vehicle become static flags, held
 * apart by a timer that OnFrame runs down. OnFrame also refreshes the gauges of the vehicle panel
 * that is showing.
 */
#include "core/hub/GameManager.h"

#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/Tag.h"
#include "core/minimap/Minimap.h"
#include "core/services/Settings.h"
#include "missions/start/Mission.h"
#include "missions/start/MissionTimer.h"
#include "platform/physics/Collider.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Find.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchControl.h"
#include "platform/ui/Widget.h"
#include "population/police/PoliceManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/ChaseCamera.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/craft/HelicopterController.h"
#include "vehicles/hud/Tachometer.h"

namespace Corvid {
namespace {

constexpr float kCarLock = 3.0f;  ///< Seconds.
constexpr float kCraftLock = 1.0f;
constexpr float kHelpDelay = 2.0f;
constexpr float kStreetHeight = 7.0f;  ///< Where the helicopter's gauge reads 0.

void HideStartPoint(Object& point) {
    Unmark(point);
    point.Need<Mission>().InitTrig();
    point.SetActive(false);
}

}  // namespace

void GameManager::OnCreate() {
    // Set before the Init calls below, so that they can already reach the hub through it.
    instance = this;
    // These outlive a scene, which may have been left from the seat of a car.
    driving = helicFlying = tank = boat = shift = brake = Minimap::isGyre = false;
    accelFwd = accelBack = steerAmount = 0.0f;

    player = FindByTag(Tag::kPlayer);
    Self().Need<Settings>().Init();
    Self().Need<PoliceManager>().Init();
    // Not a plain "off": it rolls the dice, so with fogChance at 0.25 about one scene in four
    // starts foggy.
    Fog(false);
}

void GameManager::OnFrame() {
    // MoveTowards stops exactly at 0, which GetInOut relies on when it compares the timer with 0.
    drivingTimer = MoveTowards(drivingTimer, 0.0f, Time::Delta());
    if (Heli_UI->IsActive() && heliCont) HeliHeightTick();
    if (Car_UI->IsActive() && AIVehicleComponent) TachometerTick();
}

void GameManager::GetInOut(int value) {
    // The range check also keeps value / 2 within the four flags below.
    if (value < EnterCar || value > LeaveBoat || drivingTimer != 0.0f) return;
    // Has to keep the order of Request, where each vehicle has an even "enter" followed by an odd
    // "leave". LeaveHeli is 3: 3 / 2 picks helicFlying, and the odd value clears it.
    bool* const flags[] = {&driving, &helicFlying, &tank, &boat};
    *flags[value / 2] = value % 2 == 0;
    drivingTimer = value <= LeaveCar ? kCarLock : kCraftLock;
}

void GameManager::Fog(bool yes) {
    Graphics::SetFog(yes || Random().Value() <= fogChance);
}

void GameManager::OffGUI() {
    for (const auto& part : {TPS_UI, Car_UI, Heli_UI, Tank_UI, Boat_UI, BorderMap, HealthBar, Stars, getInTank,
                             getInVehicle, getInHelic}) {
        part->SetActive(false);
    }
}

// Brings back the on-foot HUD only; the vehicle panels and get-in buttons that OffGUI hid stay
// hidden. The controls are released so that a press from before does not carry on.
void GameManager::ReInit() {
    for (const auto& part : {TPS_UI, BorderMap, HealthBar, Stars}) part->SetActive(true);
    jsk->Release();
    jskFire->Release();
    for (const auto& button : btnsForRe) button->Release();
}

// The other overloads end here. The camera moves along and takes the point's heading, or it would
// go on looking the old way.
void GameManager::TeleportPlayer(const Object& point) {
    player->PlaceAt(point);
    playerCamera->Self().PlaceAt(point);
    playerCamera->lookAngle = point.Euler().y;
}

void GameManager::TeleportPlayer(int saveID) {
    TeleportPlayer(*savePoints.at(saveID));
}

void GameManager::TeleportPlayer(std::string_view point) {
    TeleportPlayer(*Ref<Object>(FindByName(point)));
}

void GameManager::OffSaves() {
    for (const auto& save : saves) {
        Unmark(*save);
        save->SetActive(false);
    }
}

void GameManager::OnMissions(RepeatMissions mission, int id) {
    for (const auto& start : missions) {
        // Start points that are switched off are not told of the mission.
        if (start->Self().IsActive()) start->OnMission(mission, id);
    }
}

void GameManager::OffMissions() {
    for (const auto& start : missions) {
        HideStartPoint(*start->mission);
        start->Vision(true);
        start->canvas->SetActive(false);
    }
}

void GameManager::OffPoints() {
    for (const auto& point : points) HideStartPoint(*point);
}

void GameManager::OnOffGarage(bool on) {
    for (const auto& garage : garages) {
        if (on) {
            Minimap::Inst()->AddObject(*garage, MinimapIconKind::Garage);
        } else {
            Unmark(*garage);
        }
    }
}

void GameManager::StartHelpPanel() {
    // Returns at once; the panel appears two seconds later.
    Start(HelpPanel());
}

Routine GameManager::HelpPanel() {
    co_await GameSeconds(kHelpDelay);
    helpPanel->SetActive(true);
}

void GameManager::CurrentIcon(bool tips, Object& tr) {
    PutMarkerOn(tips ? *tipsTarget : *itemsTarget, tr);
}

void GameManager::GyreCam(bool state, Object* pl) {
    Minimap::isGyre = state;
    cam->Follow(state ? pl : nullptr);
    // Also gives the tachometer its vehicle, found from pl upwards. Switching the camera off
    // leaves the last vehicle in place.
    if (state && pl) AIVehicleComponent = pl->GetInParents<AIVehicle>();
}

void GameManager::TakeTargetVehicle() {
    AIVehicleComponent = vehicleCamera->target->Get<AIVehicle>();
}

void GameManager::TakeHeliCont(HelicopterController& cont) {
    heliCont = cont;
}

// Needs AIVehicleComponent to be set, which OnFrame checks before the call.
void GameManager::TachometerTick() {
    ShowTachometer(*AIVehicleComponent, *tachometerNeedle, *speedText, *gearText);
}

void GameManager::HeliHeightTick() {
    // At a world height of 56.9 the slider gets 49.9, while the text is cut to "49". heliCont has
    // to be set.
    const float height = heliCont->Self().Position().y - kStreetHeight;
    heightSlider->SetValue(height);
    heightText->text = std::to_string(TruncateToInt(height));
}

StatesManager& PlayerStates() {
    return GameManager::instance->player->Need<StatesManager>();
}

// Compare it with a squared radius: 10 m is 100. Leaving out the square root keeps frequent checks
// cheap.
float SquaredDistanceToPlayer(Vec3 point) {
    return DistanceSquared(point, GameManager::instance->player->Position());
}

bool IsPlayer(const Collider& collider) {
    return collider.Self().tag == Tag::kPlayer;
}

// Looks at the root, since a vehicle's colliders may sit on its parts, whereas IsPlayer looks at
// the collider's own object.
bool BelongsToVehicle(const Collider& collider) {
    return collider.Self().Root().tag == Tag::kVehicle;
}

AIVehicle* PlayerVehicleOf(const Collider& collider) {
    AIVehicle* vehicle = BelongsToVehicle(collider) ? collider.Self().Root().Get<AIVehicle>() : nullptr;
    // Null too for a tagged vehicle without an AIVehicle, so callers can test the pointer alone.
    return vehicle && vehicle->vehicleStatus == VehicleStatus::Player ? vehicle : nullptr;
}

void PutMarkerOn(Widget& marker, Object& button) {
    // Attached first, so that Fill works against the new parent.
    marker.Self().AttachTo(button);
    marker.Fill();
}

}  // namespace Corvid
