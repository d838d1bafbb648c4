/*
 * Puts a man into parked cars, bikes, helicopters, tanks and boats and takes him out again,
 * checking where he ends up, what the HUD shows and which way the cameras look. Parking a vehicle
 * makes it the fixture's `vehicle`; he then enters by PressAt, through the button and the whole
 * sequence, or by FastIn, without them. Time passes only inside calls such as Seconds, Frames and
 * RunUntil, while FastOut is checked straight after the call. ExpectOnFoot is the shared check of
 * a finished exit. The camera tests compare the eye with boxes whose faces follow from their
 * centres and sizes.
 */
#include <functional>

#include "RidingTest.h"
#include "content/people/Characters.h"
#include "content/weapons/Armoury.h"
#include "core/camera/CameraHandler.h"
#include "core/hub/Layer.h"
#include "core/hub/ResourcesManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "platform/ui/Widget.h"
#include "population/people/AIManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/ChaseCamera.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/car/CarPhysics.h"
#include "vehicles/craft/BoatController.h"
#include "vehicles/craft/HelicopterController.h"
#include "vehicles/craft/Tank.h"
#include "vehicles/entry/BikeComponents.h"
#include "vehicles/entry/CarComponents.h"

namespace Corvid {
namespace {

using Entry = RidingTest;
using Kind = DriveVehicle::Vehicle;

// He gets in by doors[1] on the right, but the seat he must reach is sitPoint[0] on the left, and
// the way out is doors[0] beside it. He therefore has to cross the car without a jump.
TEST_F(Entry, HeGetsIntoACarByTheRightDoorDrivesAndGetsOutOnTheLeftWithoutAJump) {
    const CarComponents& car = ParkCar(kZero);
    PressAt(*car.doors[1].exit, hub->getInVehicle, GameManager::EnterCar);
    float widest = 0.0f;
    float longestMove = 0.0f;
    Vec3 last = vehicle->ToLocal(player->Position());
    // Measured in the vehicle's own space, so the car's travel does not count as a move of his,
    // and `last` may stay untouched during the drive between the two watched stretches. This
    // door's yaw goes below zero as it opens, so its widest opening is kept as a minimum: -45, not
    // 45.
    const auto watch = [&] {
        const Vec3 now = vehicle->ToLocal(player->Position());
        longestMove = std::max(longestMove, Distance(std::exchange(last, now), now));
        widest = std::min(widest, DeltaAngle(0, car.doors[1].door->LocalEuler().y));
    };
    // The comma runs the watch at each poll and leaves the second expression as the answer.
    ASSERT_TRUE(RunUntil([&] { return watch(), hub->Car_UI->IsActive(); }, 5));
    EXPECT_NEAR(widest, -45.0f, 0.1f);
    EXPECT_EQ(player->Parent(), car.sitPoint[0].Get());
    EXPECT_FALSE(hub->getInVehicle->IsActive() || car.doors[1].exit->IsActive());

    SpeedUpTo(80);
    EXPECT_NEAR(hub->AIVehicleComponent->vehicleSpeed, 80.0f, 1.0f);
    EXPECT_EQ(Store::GetFloat("DistTravel"), 50.0f);
    // The handbrake gets 8 seconds to take off the 80 km/h before he asks to leave.
    Pedals(0, 0, true);
    Seconds(8);
    Press(GameManager::LeaveCar);
    ASSERT_TRUE(RunUntil([&] { return watch(), !drive->IsInSequence(); }, 5));
    ExpectOnFoot();
    EXPECT_LT(Distance(player->Position(), car.doors[0].exit->Position()), 0.1f);
    EXPECT_LT(longestMove, 0.2f);
    // Filled by the handler that the RidingTest constructor binds to inOutEvent. Order and count
    // both matter, so an event sent twice fails here as well.
    EXPECT_EQ(inOut, (std::vector{true, false, true, false}));
    // Leaving does not switch the engine off: ParkCar sets the status to EmptyOff, and it has to
    // be EmptyOn now.
    EXPECT_TRUE(vehicle->Need<CarPhysics>().engineRunning);
    EXPECT_EQ(vehicle->Need<AIVehicle>().vehicleStatus, VehicleStatus::EmptyOn);
}

TEST_F(Entry, HePullsADriverOutAndWaitsForTheSeat) {
    const CarComponents& car = ParkCar(kZero);
    const auto weapons = Share(ResourcesManager{.all_weapons = Content::AIWeapons()});
    Object& driver = Instantiate(Content::PersonTemplate(Content::Role::Citizen, 0, weapons));
    driver.AttachTo(*car.sitPoint[0]);
    driver.Need<AIManager>().Init(vehicle.Get());
    // With somebody in sitPoint[0] the right handle has to go off, which leaves the left door as
    // the way in.
    Seconds(1.5f);
    EXPECT_FALSE(car.doors[1].exit->IsActive());

    PressAt(*car.doors[0].exit, hub->getInVehicle, GameManager::EnterCar);
    // The seat is checked at each poll and not just at the end: the player may not be hung on it
    // while the driver is still there, even for a moment.
    const auto seated = [&] {
        EXPECT_LE(car.sitPoint[0]->ChildCount(), 1);
        return hub->Car_UI->IsActive();
    };
    ASSERT_TRUE(RunUntil(seated, 8));
    EXPECT_FALSE(driver.Parent());
    EXPECT_LT(SpeedUpTo(30), 3.0f);
}

TEST_F(Entry, HeGivesUpOnACarThatDrivesOffAndLeavesItAloneAfterwards) {
    const CarComponents& car = ParkCar(kZero);
    PressAt(*car.doors[0].exit, hub->getInVehicle, GameManager::EnterCar);
    // The car has to go while he is in the sequence but not yet in the seat, so the test waits for
    // the status and not for a fixed time.
    ASSERT_TRUE(RunUntil([&] { return drive->playerCarStatus == PlayerCarStatus::OpenDoor; }, 2));
    vehicle->SetPosition({0, 0, 20});
    vehicle->Need<CarPhysics>().AIInit();
    Seconds(2);
    ExpectOnFoot();
    EXPECT_FALSE(GameManager::driving);
    // Starting to get in was reported, and giving up adds no `false` after it.
    EXPECT_EQ(inOut, std::vector{true});

    // He is on foot by now, so this must leave him where he is, near z = 0, and not put him beside
    // the car, which was moved to z = 20. The car's engine must run on as well.
    drive->FastOut();
    EXPECT_LT(player->Position().z, 1.0f);
    EXPECT_TRUE(vehicle->Need<CarPhysics>().engineRunning);
}

TEST_F(Entry, TheButtonGoesWithItsHandle) {
    CarComponents& car = ParkCar(kZero);
    player->PlaceAt(*car.doors[0].exit);
    Seconds(0.2f);
    EXPECT_TRUE(hub->getInVehicle->IsActive());
    // This Block is the car's own method, not the fixture's that lays boxes. He stands still, so
    // only the handle can be what takes the button away.
    car.Block();
    Seconds(0.2f);
    EXPECT_FALSE(hub->getInVehicle->IsActive());
}

// Mounted from the right, left on the left: the side he came from does not decide where he gets
// off. In between he has to be at the seat itself, not trailing behind a moving bike.
TEST_F(Entry, HeMountsRidesAndDismountsABike) {
    const BikeComponents& bike = ParkBike(kZero);
    PressAt(*bike.rightHandleTrigger, hub->getInVehicle, GameManager::EnterCar);
    ASSERT_TRUE(RunUntil([&] { return hub->Car_UI->IsActive(); }, 4));
    SpeedUpTo(40);
    Pedals(0);
    Seconds(4);
    EXPECT_EQ(player->Position(), bike.sitPoint->Position());
    Press(GameManager::LeaveCar);
    Seconds(2);
    ExpectOnFoot();
    EXPECT_LT(Distance(player->Position(), bike.leftHandleTrigger->Position()), 0.2f);
    EXPECT_EQ(inOut, (std::vector{false, true, false}));
}

// The five are parked before the first ride, so `vehicle` is the boat throughout and a ride is
// reached by exit.Root(). They stand 100 m apart, so an exit taken from the wrong one misses the
// 0.1 m limit by far. For the boat, the seat doubles as the exit.
TEST_F(Entry, FastOutUsesTheExitOfTheVehicleThatHeIsIn) {
    const struct {
        Kind kind;
        Object& exit;
    } rides[] = {{Kind::Car, *ParkCar(kZero).doors[0].exit},
                 {Kind::Heli, *ParkHeli({100, 0, 0}).exitPoint},
                 {Kind::Bike, *ParkBike({200, 0, 0}).leftHandleTrigger},
                 {Kind::Tank, *ParkTank({300, 0, 0}).exitPoint},
                 {Kind::Boat, *ParkBoat({400, 0, 0}).sit}};
    for (const auto& [kind, exit] : rides) {
        SCOPED_TRACE(static_cast<int>(kind));
        drive->FastIn(kind, exit.Root());
        Seconds(1);
        EXPECT_TRUE(player->IsWithin(exit.Root()));
        EXPECT_FALSE(hub->TPS_UI->IsActive());
        drive->FastOut();
        ExpectOnFoot();
        EXPECT_LT(Distance(player->Position(), exit.Position()), 0.1f);
    }
    // He has been put down as far as 400 m away by now, and none of that may count.
    EXPECT_LT(drive->distanceTravelled, 1.0f) << "being put somewhere is not driving";
}

TEST_F(Entry, OffEveryCraftTheFootCameraLooksTheWayTheVehicleCameraDid) {
    const struct {
        Kind kind;
        Object& root;
    } rides[] = {{Kind::Heli, ParkHeli({100, 0, 0}).Self().Root()},
                 {Kind::Bike, ParkBike({200, 0, 0}).Self().Root()},
                 {Kind::Tank, ParkTank({300, 0, 0}).Self().Root()},
                 {Kind::Boat, ParkBoat({400, 0, 0}).Self().Root()}};
    // CameraHandler and VehicleCamera sit on this one rig, so while he rides, its yaw is the
    // vehicle camera's.
    const Object& rig = hub->playerCamera->Self();
    for (const auto& [kind, root] : rides) {
        SCOPED_TRACE(static_cast<int>(kind));
        // He walked up looking along +z, and the vehicle faces well away from that.
        hub->playerCamera->LookAlong(kForward);
        root.SetRotation(Quat::Yaw(120.0f));
        drive->FastIn(kind, root);
        Seconds(2);
        const float view = rig.Euler().y;
        // Gives the last check its meaning: he came looking along 0 degrees, so if the view were
        // still near that, a foot camera that merely kept its old heading would pass.
        EXPECT_GT(std::abs(DeltaAngle(view, 0.0f)), 60.0f);
        drive->FastOut();
        // The angle that the on-foot rig turns to, step by step.
        EXPECT_NEAR(DeltaAngle(hub->playerCamera->lookAngle, view), 0.0f, 1.0f);
    }
}

TEST_F(Entry, OutOfACarTiltedAgainstAWallHeComesOutOnTheGroundAndNotUnderIt) {
    const CarComponents& car = ParkCar(kZero);
    // Its top lies at y = -0.5 + 0.5 = 0, flush with the yard, but it is on the scenery layer.
    Block({0, -0.5f, 0}, {40, 1, 40}).SetLayer(Layer::kScenery);
    drive->FastIn(Kind::Car, *vehicle);
    Seconds(1);
    // Leaning over onto its far side, as on the edge of a kerb or a pier, with its own door against a wall.
    for (const float roll : {35.0f, -35.0f}) {
        // Either roll may be the one that sinks the right door, so both are tried and the first
        // that does is kept. At 35 degrees a point 1 m out to the side drops by sin 35° = 0.57 m,
        // past the 0.4 m asked for. No time passes from here to FastOut, so the car cannot fall
        // back onto its wheels.
        vehicle->SetRotation(Quat::AngleAxis(roll, kForward));
        if (car.doors[1].exit->Position().y < -0.4f) break;
    }
    ASSERT_LT(car.doors[1].exit->Position().y, -0.4f);
    const Vec3 door = car.doors[0].exit->Position();
    // Turned with the car and centred on the left door's exit, so that place is inside the wall
    // while the right one is below the ground. FastOut has to find a third.
    Block(door, {0.4f, 4.0f, 4.0f}, vehicle->Rotation()).SetLayer(Layer::kScenery);
    drive->FastOut();
    ExpectOnFoot();
    EXPECT_GT(player->Position().y, -0.05f);
    EXPECT_GT(Distance(player->Position(), door), 1.0f) << "he came out into the wall";
}

TEST_F(Entry, AVehicleThatGoesAtAnyMomentLeavesHimOnFoot) {
    // How to get at each kind, and the seconds from the press by which he sits in it.
    const struct {
        const char* name;
        std::function<Object&()> park;
        // A pointer to the member and not to a widget, so the table names the button and the hub
        // supplies it when the row runs.
        Ref<Object> GameManager::*button;
        GameManager::Request enter;
        float seated;
    } kinds[] = {
        {"car", [&]() -> Object& { return *ParkCar(kZero).doors[0].exit; }, &GameManager::getInVehicle,
         GameManager::EnterCar, 4.5f},
        {"bike", [&]() -> Object& { return *ParkBike(kZero).leftHandleTrigger; }, &GameManager::getInVehicle,
         GameManager::EnterCar, 2.5f},
        {"helicopter", [&]() -> Object& { return *ParkHeli(kZero).exitPoint; }, &GameManager::getInHelic,
         GameManager::EnterHeli, 1.5f},
        {"tank", [&]() -> Object& { return *ParkTank(kZero).exitPoint; }, &GameManager::getInTank,
         GameManager::EnterTank, 1.5f},
        {"boat", [&]() -> Object& { return *ParkBoat(kZero).Self().Find("BoatHandle"); }, &GameManager::getInBoat,
         GameManager::EnterBoat, 0.5f},
    };
    for (const auto& [name, park, button, enter, seated] : kinds) {
        for (const bool pooled : {true, false}) {
            // Runs from just after the press, through sitting, to well after the request to leave.
            // For the car that is 0.1 s up to about 10 s, in steps of 0.3 s.
            for (float moment = 0.1f; moment < 2.0f * seated + 1.0f; moment += 0.3f) {
                SCOPED_TRACE(testing::Message() << name << (pooled ? " pooled" : " destroyed") << " at " << moment);
                PressAt(park(), hub.Get()->*button, enter);
                Seconds(std::min(moment, seated));
                // Relies on the Leave request coming directly after its Enter in the enum. With
                // the car at moment 5.2 he gets 4.5 s to sit down, presses to leave, and the car
                // goes 0.7 s into his way out.
                if (moment > seated) Press(static_cast<GameManager::Request>(enter + 1));
                Seconds(std::max(moment - seated, 0.0f));
                pooled ? vehicle->SetActive(false) : vehicle->Destroy();
                Frames(2);
                // Seated, he is within the vehicle's own tree, so he has to be taken out of it
                // before it is gone, or he would go with it.
                ASSERT_TRUE(player);
                ExpectOnFoot();
                // A pooled vehicle still exists, merely inactive. It goes now, since the next lap
                // parks at the same place.
                if (vehicle) vehicle->Destroy();
                Frames(1);
            }
        }
    }
}

TEST_F(Entry, TheChaseCameraShowsTheRoadAheadAndStaysOutOfWalls) {
    ParkCar(kZero);
    // Spans z from -14 to -4, so the camera, kept in front of -3.8, has 0.2 m to spare from the
    // wall.
    Block({0, 5, -9}, {30, 10, 10});
    drive->FastIn(Kind::Car, *vehicle);
    Seconds(1);
    const Camera& camera = *hub->cam->camera;
    EXPECT_GT(camera.Self().Position().z, -3.8f);

    SpeedUpTo(70);
    Pedals(1, 0.5f);
    Seconds(2);
    // Away from the wall the camera has to move out again and not stay at the short distance.
    EXPECT_GT(Distance(camera.Self().Position(), vehicle->Position()), 6.0f);
    // Bounds of no size are single points: one 2 m behind the car's centre, the other 40 m up the
    // road.
    for (const float ahead : {-2.0f, 40.0f}) {
        EXPECT_TRUE(camera.InView(Bounds::Around(vehicle->ToWorld(kForward * ahead), kZero))) << ahead;
    }
}

// Parked along a shop front, under its awnings: their camera stop hangs from 2.1 m to 3.25 m and reaches 1.65 m out
// from the wall, over the car's roof. The way out to the camera's place is shut where it starts.
TEST_F(Entry, TheChaseCameraStaysBehindTheCarUnderAShopsAwnings) {
    ParkCar(kZero);
    // The wall's face is at x = 1.4. The awnings reach from there to x = -0.25, just past the
    // car's centre line, and follow one another with gaps of 0.15 m.
    Block({1.4f + 0.5f, 4, 0}, {1, 8, 60}).SetLayer(Layer::kScenery);
    for (float z = -30.0f; z < 30.0f; z += 3.0f) {
        Object& awning = Object::Create("awning", At({1.4f - 0.825f, 2.675f, z}));
        awning.SetLayer(Layer::kCameraStops);
        awning.Add<BoxCollider>({.size = {1.65f, 1.15f, 2.85f}, .trigger = true});
    }
    drive->FastIn(Kind::Car, *vehicle);
    Seconds(2);
    const Camera& camera = *hub->cam->camera;
    const Vec3 eye = camera.Self().Position();
    EXPECT_GT(Distance(eye, vehicle->Position()), 3.5f) << "it sits on the roof";
    EXPECT_LT(vehicle->ToLocal(eye).z, -3.0f) << "it is not behind the car";
    EXPECT_LT(eye.y, 2.1f - 0.3f) << "it is not under the awnings";
    EXPECT_TRUE(camera.InView(Bounds::Around(vehicle->ToWorld(kForward * 20.0f), kZero))) << "the road ahead";
}

// A tree's trunk is seen only by the cameras. The chase camera lets one between it and the car flick past, as it does a
// lamp post, but it never stands in one; the same goes for a trunk that shares one collider with a wide crown above.
TEST_F(Entry, TheChaseCameraLooksPastATreeTrunkButNeverStandsInOne) {
    ParkCar(kZero);
    drive->FastIn(Kind::Car, *vehicle);
    Seconds(1);
    const Camera& camera = *hub->cam->camera;
    const Vec3 free = camera.Self().Position();
    // Heights are left out, since the trunk's position is its foot on the ground and the camera is
    // well above that.
    const auto fromCar = [&](Vec3 point) { return Distance(point.Flat(), vehicle->Position().Flat()); };
    const Pose wood{kUp * 3, {}, {0.3f, 6, 0.3f}};
    const auto tree = std::make_shared<const std::vector<Pose>>(std::vector<Pose>{wood, {kUp * 16, {}, {5, 3, 5}}});
    for (const auto& [share, withCrown] : {std::pair(0.5f, false), {1.0f, false}, {0.5f, true}, {1.0f, true}}) {
        SCOPED_TRACE(testing::Message() << share << (withCrown ? " with a crown" : ""));
        // A share of 0.5 puts the trunk halfway between car and camera, and 1 right under the
        // camera's free place.
        Object& trunk = Object::Create("trunk", At(Lerp(vehicle->Position(), free, share).WithY(0)));
        trunk.SetLayer(Layer::kCameraStops);
        if (withCrown) {
            trunk.Add<BoxSetCollider>({.boxes = tree, .trigger = true});
        } else {
            trunk.Add<BoxCollider>({.size = wood.scale, .centre = wood.position, .trigger = true});
        }
        Seconds(1);
        const Vec3 at = camera.Self().Position();
        if (share < 1.0f) {
            EXPECT_LT(Distance(at, free), 0.1f) << "it came in for a trunk between it and the car";
        } else {
            EXPECT_LT(fromCar(at), fromCar(trunk.Position()) - 0.3f) << "it stands in the trunk";
        }
        trunk.Destroy();
        // Lets the camera return to its free place, with which the next lap compares it.
        Seconds(2);
    }
}

TEST_F(Entry, TheChaseCameraCirclesTheCarFromHisViewAndHandsTheViewBackLookingTheSameWay) {
    ParkCar(kZero);
    vehicle->SetRotation(Quat::Yaw(120.0f));
    // He looks back at the car from its bonnet, so the straight way from there to behind it runs through the body.
    const Vec3 bonnet = vehicle->ToWorld({0.3f, 1.4f, 5.0f});
    hub->playerCamera->mainCamera->Self().Place(bonnet, Quat::Look(vehicle->Position() - bonnet));
    drive->FastIn(Kind::Car, *vehicle);
    const Camera& camera = *hub->cam->camera;
    float nearest = kInfinity;
    int unseen = 0;
    // Sampled frame by frame, because a short cut through the body would last only a few frames
    // and the final place would not show it.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        nearest = std::min(nearest, vehicle->ToLocal(camera.Self().Position()).Flat().Length());
        unseen += camera.InView(Bounds::Around(vehicle->ToWorld(kUp), kZero)) ? 0 : 1;
    }
    EXPECT_GT(nearest, 4.0f);
    EXPECT_EQ(unseen, 0);

    Press(GameManager::LeaveCar);
    ASSERT_TRUE(RunUntil([&] { return !drive->IsInSequence(); }, 5));
    EXPECT_NEAR(DeltaAngle(vehicle->Euler().y, hub->playerCamera->Self().Euler().y), 0.0f, 5.0f);
}

TEST_F(Entry, AHighChaseCameraKeepsTheCarInSightOverRoofsButLooksOverWhatItTows) {
    ParkCar(kZero);
    auto& view = vehicle->Need<CarCameraSettings>();
    // Some 25.5 m out in a straight line (the root of 21² + 14.5²), so more than 24 m means that
    // the camera has not come in for the trailer. The sight line does cross it: 2 m behind the car
    // it is about 2.3 m up, and the trailer's top is at 4.5 m.
    view.distance = 21.0f;
    view.height = 14.5f;
    // Scenery to everyone else, like a hitched trailer.
    Object& trailer = vehicle->AddChild("trailer", At({0, 2.5f, -8}));
    trailer.SetLayer(Layer::kScenery);
    trailer.Add<BoxCollider>({.size = {2.5f, 4, 12}});
    drive->FastIn(Kind::Car, *vehicle);
    Seconds(1);
    const Camera& camera = *hub->cam->camera;
    EXPECT_GT(Distance(camera.Self().Position(), vehicle->Position()), 24.0f);

    // The trailer's box is on the scenery layer too and would stop the ray below.
    trailer.Destroy();
    // Lower than the way out to the camera's place, so only the sight of the car is cut.
    Block({0, 4.5f, -10}, {12, 9, 10});
    Seconds(1);
    const Vec3 eye = camera.Self().Position();
    const Vec3 car = vehicle->Position() + kUp;
    EXPECT_FALSE(Physics::Raycast(eye, car - eye, Distance(eye, car), MaskOf(Layer::kScenery)));
    EXPECT_TRUE(camera.InView(Bounds::Around(car, kZero)));
    // The block's roof is at 9 m, so the camera must clear it from above and not duck in front of
    // it.
    EXPECT_GT(eye.y, 9.0f) << "it stays up, over the rig";
}

TEST_F(Entry, TheBikeCameraHoldsADraggedViewForTwoSecondsAndThenSwingsBackBehind) {
    drive->FastIn(Kind::Bike, ParkBike(kZero).Self());
    const VehicleCamera& camera = *hub->vehicleCamera;
    const auto offAxis = [&] { return DeltaAngle(vehicle->Euler().y, camera.Self().Euler().y); };
    Seconds(1);
    EXPECT_NEAR(offAxis(), 0.0f, 1.0f);

    // The checks fall at 1 s, 1.9 s and 3.4 s after the drag: turned, still held just short of two
    // seconds, and back behind the bike.
    hub->vehicleCamera->OnDrag({.delta = Vec2{450, 0}});
    Seconds(1);
    EXPECT_GT(offAxis(), 80.0f) << "a drag of 450 pixels turns it by 90 degrees";
    Seconds(0.9f);
    EXPECT_GT(offAxis(), 85.0f);
    Seconds(1.5f);
    EXPECT_NEAR(offAxis(), 0.0f, 2.0f);
}

}  // namespace
}  // namespace Corvid
