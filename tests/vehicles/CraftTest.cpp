/*
 * Puts the helicopter, the tank and the boat through boarding, driving, damage and leaving. Each
 * test parks a craft, holds named controls for a set time and checks the motion that results; a
 * control stays held until it is set to 0. The fixture's vehicle reference also serves as the
 * check for destruction, since it turns empty when the craft goes.
 */
#include "RidingTest.h"
#include "core/weapons/VehicleHit.h"
#include "platform/scene/Find.h"
#include "platform/ui/Image.h"
#include "vehicles/craft/BoatController.h"
#include "vehicles/craft/HelicopterController.h"
#include "vehicles/craft/Tank.h"

namespace Corvid {
namespace {

using Craft = RidingTest;
using Kind = DriveVehicle::Vehicle;

TEST_F(Craft, TheHelicopterIsBoardedInTheDarkHoversFliesAndLandsUnhurt) {
    const HelicopterController& heli = ParkHeli(kZero);
    PressAt(*heli.exitPoint, hub->getInHelic, GameManager::EnterHeli);
    ASSERT_TRUE(RunUntil([&] { return hub->Heli_UI->IsActive(); }, 1));
    EXPECT_EQ(drive->blackPanel->color.a, 1.0f);

    const auto press = [&](const char* button, float seconds) {
        Hold(button);
        Seconds(seconds);
        Hold(button, 0);
    };
    press("HUp", 2.6f);
    Seconds(50);
    // The hover height is where EngineForce * (1 - y / 130) equals gravity's 9.81: a force of
    // 19.62 would give 65 m. The 50 s before it let the climb die out.
    EXPECT_NEAR(vehicle->Position().y, 130 * (1 - 9.81f / heli.EngineForce()), 1.0f);
    EXPECT_LT(Kmh(), 0.5f);

    press("HForward", 4);
    EXPECT_GT(vehicle->Need<Body>().Velocity().z, 10.0f);
    press("HRRight", 2);
    EXPECT_GT(YawRate(), 0.1f);
    press("HDown", 1);
    ASSERT_TRUE(RunUntil([&] { return heli.IsOnGround; }, 40));
    Seconds(2);
    EXPECT_FALSE(heli.dead);

    Press(GameManager::LeaveHeli);
    Seconds(1);
    ExpectOnFoot();
    EXPECT_LT(Distance(player->Position(), heli.exitPoint->Position()), 0.2f);
}

TEST_F(Craft, AnEmptyHelicopterThatFallsFarLeavesAWreck) {
    ParkHeli({0, 20, 0});
    Seconds(3);
    EXPECT_FALSE(vehicle);
    EXPECT_TRUE(FindByName("wreck"));
    ExpectOnFoot();
}

TEST_F(Craft, TheTankDrivesAndAimsOnlyWhileHeIsInIt) {
    const Tank& tank = ParkTank(kZero);
    // Held before he boards, so the check after 0.4 s shows that the controls move nothing until
    // he is in.
    Hold("TankVer");
    Hold("TankHor2");
    Hold("TankVer2", -1);
    PressAt(*tank.exitPoint, hub->getInTank, GameManager::EnterTank);
    Seconds(0.4f);
    EXPECT_LT(Kmh(), 0.1f);
    Seconds(4);
    EXPECT_NEAR(Kmh(), 28.0f, 1.5f);
    EXPECT_NEAR(tank.Turret->LocalEuler().y, 155.0f, 5.0f);
    // 135 degrees from straight up, which is 45 below the horizontal.
    EXPECT_NEAR(Angle(-tank.MainGun->Forward(), kUp), 90.0f + 45.0f, 0.5f);

    drive->FastOut();
    Seconds(3);
    EXPECT_LT(Kmh(), 0.1f);
}

TEST_F(Craft, TheTankCrushesOnlyWhenItMovesAndRightsItself) {
    // Held as a Ref, because the test asks later whether the craft still exists.
    const Ref<HelicopterController> victim = ParkHeli({0, 0, 5.6f});
    victim->Self().Add<VehicleHit>();
    drive->FastIn(Kind::Tank, ParkTank(kZero).Self());
    Hold("TankVer", 0.1f);
    Seconds(3);
    ASSERT_TRUE(victim);
    victim->Self().SetPosition({0, 0, 20});
    Hold("TankVer");
    Seconds(4);
    EXPECT_FALSE(victim);

    vehicle->Place({50, 1.5f, 0}, Quat::Euler(0, 0, 180));
    // Still upside down at 2.8 s and upright by 3.3 s, so the tank must right itself in between.
    Seconds(2.8f);
    EXPECT_GT(Tilt(), 170.0f);
    Seconds(0.5f);
    EXPECT_LT(Tilt(), 1.0f);
}

TEST_F(Craft, ATankTurnsItsGunOnATargetAndSmokesBeforeItDies) {
    Tank& tank = ParkTank(kZero);
    const Object& target = Object::Create("target", At({-30, 6, -10}));
    EXPECT_FALSE(tank.AimTarget(target, 2));
    EXPECT_TRUE(RunUntil([&] { return tank.AimTarget(target, 2); }, 4));
    EXPECT_LT(Angle(-tank.MainGun->Forward(), target.Position() - tank.MainGun->Position()), 12.0f);

    // Kept apart from the tank, because the smoke outlives it and ends up under the wreck.
    const Ref<Object> smoke = tank.smokeParticle;
    tank.InitHP(100);
    // Taking 79 from 100 leaves 21 and no smoke, 1 more leaves 20 and starts it, and the last 20
    // leave 0.
    tank.HitVehicle(79);
    EXPECT_FALSE(smoke->IsActive());
    tank.HitVehicle(1);
    EXPECT_TRUE(smoke->IsActive());
    tank.HitVehicle(20);
    Frames(1);
    EXPECT_FALSE(vehicle);
    EXPECT_EQ(smoke->Parent()->name, "wreck");
}

TEST_F(Craft, TheBoatPlanesBouncesOffAQuayAndFreesHimAtHisSeat) {
    const BoatController& boat = ParkBoat(kZero);
    Block({0, 0, 60}, {100, 6, 4});
    PressAt(*vehicle->Find("BoatHandle"), hub->getInBoat, GameManager::EnterBoat);
    Hold("HUp");
    Seconds(4);
    EXPECT_NEAR(boat.deltaSpeed, 11.0f, 0.2f);
    EXPECT_EQ(boat.state, BoatState::Run);
    EXPECT_GT(vehicle->Forward().y, 0.1f) << "the bow is up";

    // With the throttle still held, a fall from about 11 to below 10 marks the impact on the quay.
    ASSERT_TRUE(RunUntil([&] { return boat.deltaSpeed < 10.0f; }, 6));
    Hold("HUp", 0);
    const float atQuay = vehicle->Position().z;
    Seconds(6);
    EXPECT_LT(vehicle->Position().z, atQuay - 2.0f);
    EXPECT_EQ(boat.state, BoatState::Idle);

    Press(GameManager::LeaveBoat);
    Frames(3);
    ExpectOnFoot();
    EXPECT_LT(Distance(player->Position(), boat.sit->Position()), 0.2f);
}

TEST_F(Craft, TheBoatCannotBeDrivenUpABeach) {
    const float water = ParkBoat(kZero).waterLevel;
    // The middle of the slope lies at water level at z = 60, so getting past that point would mean
    // climbing out of the sea.
    Object& beach = Object::Create("beach", {{0, water, 60}, Quat::Euler(-5, 0, 0)});
    beach.Add<BoxCollider>({.size = {400, 0.1f, 100}});
    drive->FastIn(DriveVehicle::Vehicle::Boat, *vehicle);
    Hold("HUp");
    EXPECT_FALSE(RunUntil([&] { return vehicle->Position().z > 60.0f; }, 30));
}

}  // namespace
}  // namespace Corvid
