/*
 * Lays out the controls for walking and for each kind of vehicle, and hands their roots to the
 * game manager, which can then switch between them. Each function makes a ControlKit, adds its
 * sticks and buttons, and returns or stores the kit's root. Most buttons only hold a named control
 * for other code to read, but the car's pedals call the game manager directly. The vehicle layouts
 * start hidden.
 */
#include "core/player/Controls.h"

#include "content/screens/hud/ControlKit.h"
#include "content/screens/hud/HudControls.h"
#include "content/screens/hud/HudParts.h"
#include "core/camera/CameraHandler.h"
#include "core/hub/GameManager.h"
#include "platform/input/Input.h"
#include "vehicles/camera/ChaseCamera.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/craft/CraftControls.h"

namespace Corvid::Content::HudParts {
namespace {

using namespace Controls;

// What a pixel of the mouse adds to the axes.
constexpr float kLookGain = 1.5f;
constexpr float kOrbitGain = 0.7f;
constexpr float kTurretGain = 0.14f;

// The right thumb's places: where it rests, and an arc round that.
constexpr auto kMain = ControlKit::RightThumb(124.0f, 124.0f, 132.0f);
// The places of the arc stand clear of the main button. This one's middle is about 144 from that
// of kMain, and the two radii, 66 and 46, add up to 112, so about 32 is left between them.
constexpr auto kBeside = ControlKit::RightThumb(262.0f, 84.0f, 92.0f);
constexpr auto kBetween = ControlKit::RightThumb(238.0f, 214.0f, 92.0f);
constexpr auto kAbove = ControlKit::RightThumb(104.0f, 258.0f, 80.0f);
constexpr auto kOuter = ControlKit::RightThumb(370.0f, 72.0f, 84.0f);

/// Hands the motion of a finger or the mouse to whichever camera follows the vehicle.
class Orbiter : public Component {
    void OnFrame() override {
        const PointerEvent drag{.delta = {Input::Axis(kOrbitX), Input::Axis(kOrbitY)}};
        // Without motion neither camera is called, so a resting finger or mouse is no drag of zero
        // length.
        if (drag.delta == Vec2{}) return;
        // Both cameras get every drag; nothing here asks which of them is in use.
        GameManager::instance->cam->OnDrag(drag);
        GameManager::instance->vehicleCamera->OnDrag(drag);
    }
};

// The kit only refers to objects in the scene, so it can be returned by value and dropped later
// while the controls stay.
ControlKit OrbitingKit(Hud& hud, std::string name) {
    ControlKit kit(*hud.root, std::move(name));
    kit.Look({kOrbitX, kOrbitY}, kOrbitGain);
    kit.Root().Add<Orbiter>();
    return kit;
}

// Release passes the empty value of the same type: the gas pedal sends 1 when pressed and 0 when
// let go, and the handbrake true and then false.
template <class Value>
void Work(HoldButton& pedal, GameManager& hub, void (GameManager::*set)(Value), Value pressed) {
    // The handler outlives this call, so the method and the value are captured by copy.
    pedal.onPress.Bind(hub, [&hub, set, pressed] { (hub.*set)(pressed); });
    pedal.onRelease.Bind(hub, [&hub, set] { (hub.*set)({}); });
}

Object& AddCarControls(GameManager& hub, Hud& hud) {
    ControlKit kit = OrbitingKit(hud, "Car HUD");
    kit.SteeringStick({kHorizontal, kVertical});
    // Gas and reverse have no key of their own, because the steering stick has already bound W and
    // S to the vertical axis.
    Work(kit.Hold({kGas, Symbol::kFaster, nullptr, kMain}), hub, &GameManager::VehicleAccelForward, 1.0f);
    Work(kit.Hold({kReverse, Symbol::kSlower, nullptr, kBeside}), hub, &GameManager::VehicleAccelBack, -1.0f);
    Work(kit.Hold({kHandbrake, Symbol::kParking, "space", kBetween}), hub, &GameManager::VehicleHandBrake, true);
    Work(kit.Hold({kBoost, Symbol::kBolt, "left shift", kAbove}), hub, &GameManager::VehicleShift, true);
    kit.Remind({{"Space", "Handbrake"}, {"Shift", "Boost"}});
    return kit.Root();
}

// Two crosses of four buttons, each 82 from its middle. On the right side x is measured from the
// right edge, so turning left has the larger x, 242 against 78.
Object& AddHelicopterControls(Hud& hud) {
    constexpr float kSize = 84.0f;
    ControlKit kit = OrbitingKit(hud, "Helicopter HUD");
    kit.Hold({kCraftForward, Symbol::kUp, "w", ControlKit::LeftThumb(160.0f, 232.0f, kSize)});
    kit.Hold({kCraftBack, Symbol::kDown, "s", ControlKit::LeftThumb(160.0f, 68.0f, kSize)});
    kit.Hold({kCraftLeft, Symbol::kLeft, "a", ControlKit::LeftThumb(78.0f, 150.0f, kSize)});
    kit.Hold({kCraftRight, Symbol::kRight, "d", ControlKit::LeftThumb(242.0f, 150.0f, kSize)});
    kit.Hold({kCraftUp, Symbol::kFaster, "space", ControlKit::RightThumb(160.0f, 232.0f, kSize)});
    kit.Hold({kCraftDown, Symbol::kSlower, "left shift", ControlKit::RightThumb(160.0f, 68.0f, kSize)});
    kit.Hold({kCraftTurnLeft, Symbol::kTurnLeft, "q", ControlKit::RightThumb(242.0f, 150.0f, kSize)});
    kit.Hold({kCraftTurnRight, Symbol::kTurnRight, "e", ControlKit::RightThumb(78.0f, 150.0f, kSize)});
    kit.Remind({{"Space", "Up"}, {"Shift", "Down"}, {"Q  E", "Turn"}});
    return kit.Root();
}

// No Orbiter here: the mouse and the finger feed the turret's aim axes. Fire and zoom are
// Triggers, so that the aim can be moved while either is held.
Object& AddTankControls(Hud& hud) {
    ControlKit kit(*hud.root, "Tank HUD");
    kit.Look({kTankAimX, kTankAimY}, kTurretGain);
    kit.MoveStick({kTankTurn, kTankDrive});
    kit.Trigger({kTankFire, "fire", "mouse left", kMain});
    kit.Trigger({kZoom, Symbol::kZoom, "mouse right", kBetween});
    kit.Remind({{"LMB", "Fire"}, {"RMB", "Zoom"}});
    return kit.Root();
}

// This kit has no Look, so its buttons must be Holds; a Trigger would have no axes to pass on. The
// throttle uses the same up and down controls as the helicopter.
Object& AddBoatControls(Hud& hud) {
    ControlKit kit(*hud.root, "Boat HUD");
    kit.Hold({kCraftLeft, Symbol::kLeft, "a", ControlKit::LeftThumb(96.0f, 124.0f, 108.0f)});
    kit.Hold({kCraftRight, Symbol::kRight, "d", ControlKit::LeftThumb(228.0f, 124.0f, 108.0f)});
    kit.Hold({kCraftUp, Symbol::kFaster, "w", kMain});
    kit.Hold({kCraftDown, Symbol::kSlower, "s", kBeside});
    kit.Remind({{"W  S", "Throttle"}, {"A  D", "Steer"}});
    return kit.Root();
}

}  // namespace

// The game manager's player camera and its crosshair must be set before this runs, since both are
// used at the end.
void AddFootControls(const HudOwners& owners, Hud& hud) {
    GameManager& hub = owners.hub;
    ControlKit kit(*hud.root, "Foot HUD");
    kit.Look({kLookX, kLookY}, kLookGain);
    hub.jsk = kit.MoveStick({kHorizontal, kVertical});
    hub.jskFire = kit.Trigger({kFire, "fire", "mouse left", kMain});
    HoldButton& run = kit.Trigger({kRun, Symbol::kRun, "left shift", kBeside});
    HoldButton& crouch = kit.Hold({kCrouch, "crouch", "c", kOuter});
    // Fire is not in this list; it is kept in a field of its own.
    hub.btnsForRe = {run, crouch, kit.Trigger({kZoom, Symbol::kAim, "mouse right", kBetween}),
                     kit.Hold({kReload, Symbol::kReload, "r", kAbove})};
    kit.Remind({{"Shift", "Sprint"}, {"C", "Crouch"}, {"R", "Reload"}});

    hub.TPS_UI = kit.Root();
    CameraHandler& camera = *hub.playerCamera;
    camera.sprintBut = run.Self();
    camera.crouchBut = crouch.Self();
    // The local pose is read before the move and given back after it, so the crosshair keeps its
    // offset under the new parent and is hidden along with the foot controls.
    camera.crosshair->AttachTo(kit.Root(), camera.crosshair->LocalPose());
}

void AddVehicleControls(const HudOwners& owners, Hud& hud) {
    GameManager& hub = owners.hub;
    hub.Car_UI = AddCarControls(hub, hud);
    hub.Heli_UI = AddHelicopterControls(hud);
    hub.Tank_UI = AddTankControls(hud);
    hub.Boat_UI = AddBoatControls(hud);
    // Only the vehicles' roots are switched off; the foot controls are left as they were built.
    for (const auto& root : {hub.Car_UI, hub.Heli_UI, hub.Tank_UI, hub.Boat_UI}) root->SetActive(false);
}

}  // namespace Corvid::Content::HudParts
