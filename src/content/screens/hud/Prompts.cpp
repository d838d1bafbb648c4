/*
 * Builds the buttons that depend on the situation: getting in and out of four kinds of vehicle,
 * starting and carrying on a job, and the siren. Their objects go into fields of GameManager,
 * DriveVehicle and Hud, through which other code can show and hide them. The vehicles' own HUDs
 * have to be in the hub before AddPrompts runs, because it hangs buttons on them.
 */
#include "content/screens/hud/HudParts.h"
#include "content/screens/theme/Theme.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid::Content::HudParts {
namespace {

using namespace Theme;

constexpr Vec2 kPromptSize{168.0f, kTouch};
constexpr float kAboveThumb = 322.0f;
// Shared by every button for getting in or out, so the thumb finds them in one spot whatever the
// vehicle.
constexpr Place kDoorPlace = BottomRight({kMargin, kAboveThumb}, kPromptSize);
// Left of the door button: its inset adds that button's width and a gap.
constexpr Place kSirenPlace = BottomRight({kMargin + kPromptSize.x + kGap, kAboveThumb}, {kTouch, kTouch});
// The start button, the action button and the timer all lie here, so no more than one of them
// should show at a time.
constexpr Place kJobPlace = TopLeft({kMargin, 246.0f}, {196.0f, kTouch});

// One kind of vehicle: the hub's fields that receive its two buttons, the field that holds its
// HUD, and the requests the buttons send. Pointers to members let one loop serve all kinds, so a
// new kind only needs a row in kDoorways.
struct Doorway {
    Ref<Object> GameManager::*in;
    Ref<Object> GameManager::*out;
    Ref<Object> GameManager::*hud;
    GameManager::Request enter;
    GameManager::Request leave;
};

constexpr Doorway kDoorways[] = {
    {&GameManager::getInVehicle, &GameManager::outVeh, &GameManager::Car_UI, GameManager::EnterCar,
     GameManager::LeaveCar},
    {&GameManager::getInHelic, &GameManager::outHeli, &GameManager::Heli_UI, GameManager::EnterHeli,
     GameManager::LeaveHeli},
    {&GameManager::getInTank, &GameManager::outTank, &GameManager::Tank_UI, GameManager::EnterTank,
     GameManager::LeaveTank},
    {&GameManager::getInBoat, &GameManager::outBoat, &GameManager::Boat_UI, GameManager::EnterBoat,
     GameManager::LeaveBoat},
};

/// Lights the siren button while the siren sounds, so that a tap shows what it did.
class SirenLamp : public Component {
public:
    Ref<DriveVehicle> driver;
    Ref<Image> face;
    Ref<Text> icon;

private:
    void OnLateFrame() override {
        // Asks the driver in every late frame instead of counting taps, so the colours stay right
        // when the siren stops for another reason. Face and symbol swap colours.
        const bool on = driver->SirenOn();
        face->color = on ? kArmour : kPanel;
        icon->color = on ? kPanel : kArmour;
    }
};

// Returns the button, so that it can wrap the expression that builds one.
Button& Hidden(Button& button) {
    button.Self().SetActive(false);
    return button;
}

void AddDoorButtons(GameManager& hub, Object& root) {
    const auto add = [&](Object& parent, const char* label, Tone tone, const char* symbol,
                         GameManager::Request request) -> Button& {
        Button& button = TextButton(parent, label, kDoorPlace, label, tone, symbol);
        // Each button carries its own request to the same GetInOut, on a tap as on the key.
        return WithKey(OnClick(button, hub, &GameManager::GetInOut, request), "f");
    };
    for (const Doorway& way : kDoorways) {
        // Getting in is offered while no vehicle's HUD is up, so that button hangs on the root and
        // starts hidden. Getting out hangs on the vehicle's HUD and comes and goes with it.
        hub.*way.in = Hidden(add(root, "Get in", kPrimary, Symbol::kDoor, way.enter)).Self();
        hub.*way.out = add(*(hub.*way.hud), "Get out", kGlass, Symbol::kLeave, way.leave).Self();
    }
}

void AddJobButtons(Object& carHud, Hud& hud) {
    // No click handler is attached here; the button is passed on through hud.jobStart.
    Button& start = Hidden(WithKey(TextButton(carHud, "Start job", kJobPlace, "Start job", kPrimary, ""), "return"));
    hud.jobStart = start;
    // Has no sprite yet, as the picture depends on the kind of job.
    hud.jobImage = Picture(start.Self(), "Kind", Left(14.0f, {36.0f, 36.0f}), {}, kInk);
    hud.jobAction =
        Hidden(WithKey(TextButton(carHud, "Job action", kJobPlace, "Ready", kPaying, Symbol::kCheck), "return"));

    Object& timer = Plate(carHud, "Job timer", kJobPlace, kPanel, kButtonRadius).Self();
    // The inset of 60 clears the clock, whose band starts at 4 and is 56 wide.
    Label(timer, "Time", Inset(60.0f, 0.0f, kGap, 0.0f), "", kHeading.Left());
    Icon(timer, LeftBand(4.0f, 56.0f), Symbol::kClock, 30.0f, kMuted);
    timer.SetActive(false);
    hud.jobTimer = timer;
}

}  // namespace

void AddPrompts(const HudOwners& owners, Hud& hud) {
    GameManager& hub = owners.hub;
    AddDoorButtons(hub, *hud.root);
    AddJobButtons(*hub.Car_UI, hud);

    auto& driver = owners.player.Self().Need<DriveVehicle>();
    Button& siren = IconButton(*hub.Car_UI, "Siren", kSirenPlace, Symbol::kPolice, {kPanel, kArmour});
    driver.migalkaBtn = Hidden(WithKey(OnClick(siren, driver, &DriveVehicle::LightOffOn), "h")).Self();
    // Sits on the button itself, so it rests while the button is hidden.
    auto& lamp = siren.Self().Add<SirenLamp>();
    lamp.driver = driver;
    lamp.face = siren.Self().Need<Image>();
    // Relies on IconButton naming its symbol's child Icon.
    lamp.icon = siren.Self().Find("Icon")->Need<Text>();
}

}  // namespace Corvid::Content::HudParts
