/*
 * Feeds hand-set vehicle values to the tachometer and the health bar and compares the text,
 * colours and fill that come out. No vehicle is driven: the tachometer is drawn by a direct call,
 * the bar by running a frame.
 */
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "population/traffic/AIVehicle.h"
#include "support/EngineTest.h"
#include "vehicles/hud/CarHP.h"
#include "vehicles/hud/GaugeColors.h"
#include "vehicles/hud/Tachometer.h"

namespace Corvid {
namespace {

using VehicleHud = EngineTest;

// An automatic shows N when it barely moves, whatever its gear, and ignores the neutral flag; a
// manual goes by the flag and not by speed. The speed is cut, not rounded: 59.9 reads 59.
TEST_F(VehicleHud, ShowsTheGearByTheKindOfGearbox) {
    const struct {
        bool automatic, neutral;
        int gear;
        float speed;
        const char* text;
        Color color;
    } cases[] = {{true, false, 2, 0.5f, "N", kWhite},      {true, false, 0, 5, "R", kGaugeRed},
                 {true, true, 3, 59.9f, "3", kGaugeGreen}, {false, true, 0, 30, "N", kWhite},
                 {false, false, 0, 0, "R", kGaugeRed},     {false, false, 1, 0, "1", kGaugeGreen}};
    Object& hud = Object::Create("hud");
    hud.Add<Widget>();
    auto& needle = hud.Add<Image>();
    auto& speed = hud.Add<Text>();
    auto& gear = hud.Add<Text>();
    AIVehicle car;
    car.motorRPM = 7000;
    for (const auto& c : cases) {
        car.automaticGear = c.automatic;
        car.neutralGear = c.neutral;
        car.currentGear = c.gear;
        car.vehicleSpeed = c.speed;
        ShowTachometer(car, needle, speed, gear);
        EXPECT_EQ(gear.text, c.text);
        EXPECT_EQ(gear.color, c.color);
        EXPECT_EQ(speed.text, std::to_string(static_cast<int>(c.speed)));
    }
    // The needle's image sits on `hud` itself, so turning the needle turns this object.
    EXPECT_NEAR(hud.Euler().z, 270.0f, 0.01f);
}

// The limits matter: exactly half is still green, exactly a fifth already red.
TEST_F(VehicleHud, ColoursTheHealthBarByWhatIsLeft) {
    const struct {
        float left;
        Color color;
    } cases[] = {{1, kGaugeGreen},      {0.5f, kGaugeGreen}, {0.49f, kGaugeYellow},
                 {0.21f, kGaugeYellow}, {0.2f, kGaugeRed},   {0, kGaugeRed}};
    Object& hud = Object::Create("hud");
    hud.Add<Widget>();
    auto& bar = hud.Add<CarHP>();
    bar.hp = hud.Add<Image>();
    bar.car = Object::Create("car").Add<AIVehicle>();
    // Switched off, so that in the frames below just the bar acts on the health set here.
    bar.car->SetEnabled(false);
    bar.car->health = 200;
    for (const auto& [left, color] : cases) {
        bar.car->mHealth = left * bar.car->health;
        Frames(1);
        EXPECT_EQ(bar.hp->color, color) << left;
        EXPECT_NEAR(bar.hp->fillAmount, left, 1e-5f);
    }
}

}  // namespace
}  // namespace Corvid
