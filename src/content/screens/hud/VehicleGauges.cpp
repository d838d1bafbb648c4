/*
 * Builds the instruments of the vehicles: a tachometer with speed, gear and condition for cars and
 * bikes, a height gauge for helicopters and a reticle for tanks. Each hangs on the HUD of its
 * vehicle, which has to be in the hub already, and so shows and hides with it. The moving parts
 * are stored in GameManager and DriveVehicle, apart from the condition bar, which DrivenCar and
 * CarHP keep up to date between them.
 */
#include "content/screens/hud/HudParts.h"
#include "content/screens/theme/Gauges.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/entry/DriveVehicle.h"
#include "vehicles/hud/CarHP.h"
#include "vehicles/models/BikeControl.h"

namespace Corvid::Content::HudParts {
namespace {

using namespace Theme;

// The stars begin at 62 and are 38 high, so this leaves 12 under them.
constexpr float kBelowStars = 112.0f;
constexpr float kDialSize = 168.0f;
// The needle turns from -180 to 90 degrees, and its dial is turned to have that sweep upright.
constexpr float kDialTurn = -45.0f;
constexpr float kSweep = 270.0f;
// The last 45 degrees of the scale, from 90 to 135 right of the top.
constexpr float kRedline = 45.0f;
constexpr int kTicks = 10;
constexpr float kCeiling = 125.0f;  ///< Metres over the streets.

/// Keeps the health bar beside it on the vehicle that the tachometer shows, under that vehicle's symbol.
class DrivenCar : public Component {
public:
    explicit DrivenCar(Text& symbol) : symbol_(symbol) {}

private:
    void OnFrame() override {
        AIVehicle* car = GameManager::instance->AIVehicleComponent.Get();
        // Passed on even when it is null, so that CarHP doesn't hold on to a vehicle that has been
        // left. The symbol then keeps its last value.
        Self().Need<CarHP>().car = car;
        // A vehicle counts as a bike if it carries a BikeControl, and as a car otherwise.
        if (car) symbol_->text = car->Self().Get<BikeControl>() ? Symbol::kBike : Symbol::kCar;
    }

    Ref<Text> symbol_;
};

// The box turns about its middle, so a child placed at its top is carried round the dial and keeps
// pointing outwards.
Object& Turned(Object& parent, std::string name, float degrees) {
    Object& box = Box(parent, std::move(name));
    box.SetLocalRotation(Quat::Euler(0.0f, 0.0f, degrees));
    return box;
}

Image& AddNeedle(Object& dial) {
    Arc(dial, "Scale", Fill(7.0f), kRaised, 5.0f, -kSweep / 2.0f, kSweep);
    Arc(dial, "Redline", Fill(7.0f), kDanger, 5.0f, kSweep / 2.0f - kRedline, kRedline);
    for (int i = 0; i < kTicks; ++i) {
        // Spreads the ticks from -135 to 135 degrees, both ends included, which puts them 30
        // degrees apart. Dividing by kTicks instead would leave the end of the scale without a
        // mark.
        const float angle = Lerp(-kSweep, kSweep, static_cast<float>(i) / (kTicks - 1)) / 2.0f;
        Plate(Turned(dial, "Tick", angle), "Mark", Top(16.0f, {2.0f, 7.0f}), kMuted);
    }
    // Its foot lies outside it, so that it leaves the middle to the speed.
    constexpr float kLength = 32.0f, kFoot = 46.0f;
    // The pivot lies 46 units below the needle's foot, at -1.4375 of its length, which is the
    // middle of the dial. The tip therefore reaches 78 units out, within the dial's radius of 84.
    const Place place{.pivot = {0.5f, -kFoot / kLength}, .sizeDelta = {5.0f, kLength}};
    return Plate(Turned(dial, "Sweep", kDialTurn), "Needle", place, kAccent, Image::kRound);
}

void AddTachometer(GameManager& hub) {
    Object& dial = Plate(*hub.Car_UI, "Tachometer", TopRight({kMargin, kBelowStars}, {kDialSize, kDialSize}), kPanel,
                         Image::kRound)
                       .Self();
    hub.tachometerNeedle = AddNeedle(dial);
    hub.speedText = Label(dial, "Speed", Centre({84.0f, 44.0f}, {0.0f, 8.0f}), "0", kTitle.Sized(42.0f));
    Label(dial, "Unit", Centre({84.0f, 18.0f}, {0.0f, -22.0f}), "KM/H", kCaption.Sized(12.0f));
    hub.gearText = Label(dial, "Gear", Bottom(14.0f, {40.0f, 30.0f}), "N", kHeading.Sized(26.0f));

    Object& strip = Plate(dial, "Condition", Bottom(-30.0f, {140.0f, 24.0f}), kPanel, Image::kRound).Self();
    Text& symbol = Icon(strip, LeftBand(6.0f, 22.0f), Symbol::kCar, 16.0f);
    Object& track = Plate(strip, "Track", Inset(32.0f, 8.0f, 10.0f, 8.0f), kRaised, Image::kRound).Self();
    Image& health = Plate(track, "HP", Fill(), kMoney, Image::kRound);
    // Makes the bar shorten along its length as its fill drops, instead of being squeezed.
    health.fill = Image::Fill::Horizontal;
    strip.Add<DrivenCar>(symbol);
    // DrivenCar finds this component on its own object in every frame, so both have to stay on the
    // strip.
    strip.Add<CarHP>().hp = health;
}

void AddHeightGauge(GameManager& hub) {
    Object& gauge =
        Plate(*hub.Heli_UI, "Height", TopRight({kMargin, kBelowStars}, {kDialSize, 84.0f}), kPanel, kButtonRadius)
            .Self();
    Label(gauge, "Caption", TopLeft({16.0f, 18.0f}, {70.0f, 24.0f}), "HEIGHT", kCaption.Sized(13.0f).Left());
    hub.heightText = Label(gauge, "Metres", TopRight({16.0f, 10.0f}, {70.0f, 40.0f}), "0", kTitle.Sized(36.0f).Right());
    hub.heightSlider = Bar(gauge, "Bar", BottomBand(16.0f, 8.0f, 16.0f), kArmour);
    // The slider takes metres as they are: 50 metres fill 40 percent of it.
    hub.heightSlider->SetRange(0.0f, kCeiling);
}

Widget& AddTankReticle(Object& tankHud) {
    Object& reticle = Ring(tankHud, "Reticle", Centre({58.0f, 58.0f}), kInk.WithAlpha(0.5f), 5.0f).Self();
    // Three wide and one in from the edge of the dark ring, which is five wide, so a dark line
    // shows on both sides of it.
    Ring(reticle, "Ring", Fill(1.0f), kAccent, 3.0f);
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Plate(Turned(reticle, "Arm", angle), "Mark", Top(-9.0f, {3.0f, 20.0f}), kAccent, Image::kRound);
    }
    Plate(reticle, "Dot", Centre({5.0f, 5.0f}), kAccent, Image::kRound);
    // All the parts hang under this widget, so moving it moves the whole reticle.
    return reticle.Need<Widget>();
}

}  // namespace

void AddVehicleGauges(const HudOwners& owners) {
    AddTachometer(owners.hub);
    AddHeightGauge(owners.hub);
    owners.player.Self().Need<DriveVehicle>().tankAim = AddTankReticle(*owners.hub.Tank_UI);
}

}  // namespace Corvid::Content::HudParts
