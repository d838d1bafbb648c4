/*
 * Checks the touch controls at several screen widths, then works a car, a helicopter and a tank
 * with keys and mouse. The layout checks compare the screen bounds of widgets under the shared
 * group. The driving tests put the player straight into a vehicle, hold keys for a while and read
 * the speed, heading or position that results; the car and tank tests end by getting out again.
 */
#include "content/vehicles/Vehicles.h"
#include "core/CoreTest.h"
#include "platform/physics/Body.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/touch/HoldButton.h"
#include "platform/ui/touch/Stick.h"
#include "vehicles/craft/HelicopterController.h"
#include "vehicles/craft/Tank.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

class TheHud : public CoreTest {
protected:
    // The vehicle is put 20 m to the side, clear of the player, and gets a second to settle. The
    // four seconds after boarding let the entry finish, so that keys reach the vehicle.
    Object& Board(DriveVehicle::Vehicle kind, const Template& vehicle) {
        Object& root = Instantiate(vehicle, kYard + kRight * 20);
        Seconds(1);
        Player().Self().Need<DriveVehicle>().FastIn(kind, root);
        Seconds(4);
        return root;
    }

    void ExpectToGetOut() {
        // The return of the controls for walking is the sign that he is out.
        Press("f");
        EXPECT_TRUE(RunUntil([] { return Hub().TPS_UI->IsActive(); }, 8));
    }

    /// Every button that shows is large enough, on the screen, and clear of the others.
    static void ExpectRoomForThumbs(const Rect& screen) {
        std::vector<const Widget*> seen;
        for (const Widget* widget : Progress().groupUI->GetAllInChildren<Widget>()) {
            const Object& object = widget->Self();
            // Widgets that are neither kind of button, such as plates and labels, need no room for
            // a thumb.
            if (!object.Get<Button>() && !object.Get<HoldButton>()) continue;
            SCOPED_TRACE(object.name);
            const Rect bounds = widget->ScreenBounds();
            // The shorter side has to be at least 9% of the screen's height, which is max.y
            // because the screen starts at zero.
            EXPECT_GE(std::min(bounds.Size().x, bounds.Size().y), 0.09f * screen.max.y);
            EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max));
            EXPECT_TRUE(UiSystem::Get().IsReachable(*widget));
            // Comparing with the earlier buttons alone covers each pair once.
            for (const Widget* other : seen) {
                // Buttons are treated as circles as wide as they are high: heights of 100 and 80
                // need 90 between the centres.
                const float radii = (bounds.Size().y + other->ScreenBounds().Size().y) / 2;
                EXPECT_GE(Distance(bounds.Centre(), other->ScreenCentre()), radii) << other->Self().name;
            }
            seen.push_back(widget);
        }
    }

    /// A message lies between the thumbs, on the screen.
    static void ExpectMessageClearOfThumbs(const Rect& screen) {
        const Rect message = Progress().message->Find("Popup")->Find("Plate")->Need<Widget>().ScreenBounds();
        EXPECT_TRUE(screen.Contains(message.min) && screen.Contains(message.max));
        std::vector<const Widget*> controls;
        // Only controls that a thumb rests on count here: held buttons and the bases of the
        // sticks.
        for (const HoldButton* button : Progress().groupUI->GetAllInChildren<HoldButton>()) {
            controls.push_back(&button->Self().Need<Widget>());
        }
        for (const Stick* stick : Progress().groupUI->GetAllInChildren<Stick>()) controls.push_back(&*stick->base);
        for (const Widget* control : controls) {
            EXPECT_FALSE(HasArea(Overlap(message, control->ScreenBounds()))) << control->Self().name;
        }
    }
};

TEST_F(TheHud, EverySetOfTouchControlsFitsEveryScreen) {
    InputSystem::Get().ForceTouchMode();
    Start();
    // A button that comes and goes is switched on, so that the layout is measured at its fullest.
    Player().Self().Need<DriveVehicle>().migalkaBtn->SetActive(true);
    // Five sets at three widths take 30 frames in all, so the ten seconds keep the message up
    // throughout.
    Progress().TextMessage(10.0f, "No money on the account, wait 00:59", true);
    const Refs<Object> sets = {Hub().TPS_UI, Hub().Car_UI, Hub().Heli_UI, Hub().Tank_UI, Hub().Boat_UI};
    for (const auto& shown : sets) {
        // One set shows at a time, as the sets share the same corners and would fail against each
        // other.
        for (const auto& set : sets) set->SetActive(set == shown);
        Hub().getInVehicle->SetActive(shown == Hub().TPS_UI);
        for (const float width : {960.0f, 1280.0f, 1680.0f}) {
            SCOPED_TRACE(testing::Message() << shown->name << " at " << width);
            engine.SetScreenSize({width, Canvas::kHeight});
            // The layout needs frames to follow the new size before its bounds are read.
            Frames(2);
            ExpectRoomForThumbs({{}, {width, Canvas::kHeight}});
            ExpectMessageClearOfThumbs({{}, {width, Canvas::kHeight}});
        }
    }
}

TEST_F(TheHud, KeysDriveACar) {
    Start();
    const Object& car = Board(DriveVehicle::Vehicle::Car, Content::CarTemplate(Content::CarKind::Saloon));
    // This key is never released, which the last check of the test depends on.
    Set("left shift", true);
    Hold("w", 2);
    EXPECT_TRUE(GameManager::shift);
    EXPECT_GT(std::stoi(Hub().speedText->text), 20);
    // The throttle has been let go, so the car turns while it rolls on.
    Hold("d", 0.7f);
    EXPECT_GT(YawOf(car.Forward()), 10);
    Hold("space", 5);
    EXPECT_EQ(Hub().speedText->text, "0");
    ExpectToGetOut();
    EXPECT_FALSE(GameManager::shift) << "a key that was still down stays with the next car";
}

TEST_F(TheHud, KeysFlyAHelicopter) {
    Start();

    // The city's own helicopter is used where it stands, so its pad gives the height and heading
    // to compare with.
    const Pose pad = Content::City::Places::Get().helicopter;
    Object& helicopter = TheOnly<HelicopterController>()->Self();
    Player().Self().Need<DriveVehicle>().FastIn(DriveVehicle::Vehicle::Heli, helicopter);
    Seconds(2);
    Hold("space", 8);
    EXPECT_GT(helicopter.Position().y, pad.position.y + 5);
    Hold("e", 1);
    // The difference between headings is taken the short way round: from 350 to 10 degrees it is
    // 20, not -340.
    EXPECT_GT(DeltaAngle(YawOf(pad.Forward()), YawOf(helicopter.Forward())), 5);
    Hold("w", 2);
    // The part of the velocity along the nose is measured, so drifting sideways or climbing does
    // not count.
    EXPECT_GT(Dot(helicopter.Need<Body>().Velocity(), helicopter.Forward()), 1);
}

TEST_F(TheHud, KeysAndMouseWorkATankWhoseShellsSpareIt) {
    Start();
    Tank& tank = Board(DriveVehicle::Vehicle::Tank, [](Object& root) {
                     Content::BuildTank(root, Fraction::Friend);
                 }).Need<Tank>();
    Hold("w", 1);
    // The yard's middle is at z = 0, so z is the distance driven.
    EXPECT_GT(tank.Self().Position().z, 3);
    InputSystem::Get().ReportMouse({}, {200, 0});
    Seconds(0.5f);
    EXPECT_NEAR(tank.Turret->LocalEuler().y, 24, 6) << "about as far as the same motion turns the view on foot";

    // The gun's forward axis points away from its muzzle, hence the minus. The result is counted
    // from the yard's middle, as Block and Dummy expect.
    const Vec3 ahead = tank.Self().Position() - kYard - tank.MainGun->Forward().Flat() * 8;
    // The pillar stops the shells 8 m off, so the two men 3 m to its sides are reached by the
    // blast and not by a direct hit.
    Block(ahead, {2, 12, 2});
    const StatesManager& bystander = Dummy(ahead + kRight * 3, 100);
    const StatesManager& survivor = Dummy(ahead - kRight * 3, 10000);
    Hold("mouse left", 0.5f);
    EXPECT_TRUE(bystander.states.isDead);
    EXPECT_LT(survivor.curHealth, 10000) << "a living man has no loose limb to be thrown by";
    // The tank is just as far from its own blasts and must keep its full health.
    EXPECT_EQ(tank.mHealth, tank.health);
    ExpectToGetOut();
}

}  // namespace
}  // namespace Corvid
