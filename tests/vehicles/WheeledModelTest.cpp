/*
 * Drives bare chassis over test ground and checks speed, lean, grip, gears, crashes and tyre
 * marks. `Bike` parks a new motorcycle for each test, while `FourWheels` puts together a plain box
 * on four wheels on request. The usual course is to set the pedals, let time run, and then measure
 * `vehicle`, which therefore has to refer to the machine under test. Pedals keep their last
 * setting until they are set again. The last test needs no vehicle and feeds marks straight to
 * `Skidmarks`.
 */
#include "DrivingTest.h"
#include "content/city/model/Fittings.h"
#include "content/vehicles/Handling.h"
#include "platform/render/MeshRenderer.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/models/BikeControl.h"
#include "vehicles/models/Skidmarks.h"
#include "vehicles/models/VehicleControl.h"

namespace Corvid {
namespace {

class Bike : public DrivingTest {
protected:
    Bike() { Park(kZero); }

    // Sets both `vehicle` and `bike`, then gives the suspension half a second to settle. To park a
    // second time, destroy the old vehicle first, or it stays in the scene with nothing referring
    // to it.
    void Park(Vec3 position) {
        const auto build = [&](Object& root) {
            root.Add<AIVehicle>().SetEnabled(false);
            bike = Content::BuildBikeChassis(root);
        };
        vehicle = Instantiate(build, position);
        Seconds(0.5f);
    }

    Ref<BikeControl> bike;
};

TEST_F(Bike, StaysUpThroughASlalomLeaningIntoEachTurn) {
    EXPECT_LT(SpeedUpTo(60), 4.5f);
    for (int gate = 0; gate < 8; ++gate) {
        // Even gates go left and odd ones right. Multiplying by `side` below lets one lower bound
        // serve both directions.
        const float side = gate % 2 ? 1.0f : -1.0f;
        Pedals(1, side);
        EXPECT_LT(Worst(1, [&] { return std::max(Tilt(), Slide()); }), 10.0f);
        EXPECT_GT(YawRate() * side, 0.7f);
        // The lean is that of `MainBody` against the vehicle, whose own tilt has to stay below 10.
        // An upright body gives 0, and 0.2 is about 12 degrees towards the inside of the turn.
        EXPECT_GT(Dot(bike->bikeSetting.MainBody->Up(), vehicle->Right()) * side, 0.2f);
    }
}

TEST_F(Bike, BoostsOnItsBackWheelForFiveSeconds) {
    SpeedUpTo(70);
    GameManager::shift = true;
    // Just short of the five seconds, so the wheel must still be up. The next wait ends at 6.3
    // seconds, with the boost still asked for but spent.
    Seconds(4.8f);
    EXPECT_NEAR(bike->Wheelie, bike->bikeSetting.maxWheelie, 1.0f);
    Seconds(1.5f);
    EXPECT_FALSE(bike->shifting) << "until a fifth of the reserve is back";
    EXPECT_EQ(bike->Wheelie, 0.0f);
}

TEST_F(Bike, StopsAtAWallWithoutClimbingItAndBacksAway) {
    SpeedUpTo(100);
    Block({0, 5, vehicle->Position().z + 10}, {20, 10, 1});
    EXPECT_LT(Worst(1.5f, [&] { return Tilt(); }), 25.0f);
    Pedals(-1);
    Seconds(4);
    // Gear 0 is reverse. The bike faces along +z, so backing away shows as a negative z velocity.
    EXPECT_EQ(bike->AIVScript->currentGear, 0);
    EXPECT_LT(vehicle->Need<Body>().Velocity().z, -2.0f);
}

TEST_F(Bike, ComesBackDownFromAWallThatItHasRunUp) {
    SpeedUpTo(80);
    const float z = vehicle->Position().z;
    // A slab pitched by 25 degrees makes a ramp at the foot of the wall, whose near face is at z +
    // 13.5.
    Block({0, 0, z + 12}, {20, 1, 4}, Quat::Euler(-25, 0, 0));
    Block({0, 5, z + 14}, {20, 10, 1});
    EXPECT_LT(Worst(3, [&] { return Tilt(); }), 45.0f);
    Pedals(-1);
    // Both must hold at the same moment: back to four metres before the ramp's centre, and upright
    // again.
    EXPECT_TRUE(RunUntil([&] { return vehicle->Position().z < z + 8 && Tilt() < 5; }, 6));
}

TEST_F(Bike, LeavesMarksInAHandbrakeTurnButNotInAPlainOne) {
    const auto& marks = Instantiate([](Object& root) {
                            root.Add<MeshRenderer>(nullptr, MakeMaterial());
                            root.Add<Skidmarks>();
                        }).Need<MeshRenderer>();
    SpeedUpTo(60);
    Pedals(0, 1);
    Seconds(1);
    // Sliding sideways in a plain turn is not enough to leave a mark, so the mesh must still be
    // empty.
    EXPECT_EQ(marks.mesh->Data().TriangleCount(), 0);
    SpeedUpTo(60);
    Pedals(1, 1, true);
    Seconds(1.5f);
    EXPECT_GT(marks.mesh->Data().TriangleCount(), 50);
}

/// A phone that can barely keep up draws at 15 to 25 frames a second, and the frames are uneven.
TEST_F(Bike, PullsAwayAlikeAtAnyFrameRate) {
    std::vector<float> kmh;
    for (const float fps : {60.0f, 20.0f}) {
        Pedals(0);
        vehicle->Destroy();
        Park({10.0f * fps, 0.0f, 0.0f});
        Pedals(1);
        const float end = Time::Now() + 2.0f;
        // Every third frame is long: 1.6, 0.7 and 0.7 average 1, which at 20 fps means 80, 35 and
        // 35 ms. The last frame is cut to what is left, so both rides are measured after the same
        // two seconds.
        for (int frame = 0; Time::Now() < end; ++frame)
            engine.Frame(std::min((frame % 3 == 0 ? 1.6f : 0.7f) / fps, end - Time::Now()));
        kmh.push_back(Kmh());
        RecordProperty("kmh_after_2s_at_" + std::to_string(RoundToInt(fps)) + "fps", std::to_string(Kmh()));
    }
    EXPECT_GT(kmh[0], 25.0f);
    EXPECT_NEAR(kmh[1], kmh[0], 0.05f * kmh[0]);
}

// Ridden at a garden's gate at 50 km/h and at a slant, it skids in or off a hedge's end. Wedged sideways across the
// opening between both ends, it could be moved neither back nor round; now he turns it with his feet and backs out.
TEST_F(Bike, IsNeverWedgedAcrossAGardenGateThatItSkidsInto) {
    using namespace Content::City;
    const FenceSize hedge = SizeOf(Fencing::Hedge);
    constexpr float kLength = 8.0f;
    int run = 0;
    for (const float slant : {50.0f, 60.0f, 70.0f, 80.0f}) {
        for (const float aside : {0.3f, 0.6f, 0.9f, 1.2f, 1.5f}) {
            SCOPED_TRACE(testing::Message() << slant << " degrees, " << aside << " m aside");
            Pedals(0);
            vehicle->Destroy();
            Park({200.0f * ++run, 0.0f, 0.0f});
            SpeedUpTo(50);
            // Its line meets the hedge `aside` from the middle of the gate, and the house stands behind.
            const Pose gate =
                At((vehicle->Position() + vehicle->Forward() * 8.0f).WithY(0), slant) * At({-aside, 0, 0});
            // Shifting the gate by `-aside` along its own width puts the bike's line at x =
            // `aside` in the gate's frame. That frame also places the hedges and the house, and
            // gives the final position.
            std::vector<Ref<Object>> garden;
            for (const float side : {-1.0f, 1.0f}) {
                // Leaves an opening of exactly `kGardenGate` between the two pieces. With a gate 2
                // m wide, a piece 8 m long would have its middle at 5 and run from 1 to 9.
                const Vec3 middle{side * 0.5f * (kGardenGate + kLength), 0.5f * hedge.height, 0};
                garden.emplace_back(
                    Block(gate.ToOuter(middle), {kLength, hedge.height, hedge.thickness}, gate.rotation));
            }
            garden.emplace_back(Block(gate.ToOuter({0, 2, 8}), {20, 4, 1}, gate.rotation));
            Pedals(1);
            Seconds(2);
            // He turns the bars full over to bring it round, then backs it out whichever way it faces.
            Pedals(0, 1);
            Seconds(1.5f);
            Pedals(-1);
            Seconds(3);
            const Vec3 at = gate.ToInner(vehicle->Position());
            // Either side of the hedge will do, hence the absolute value. The hedge reaches half
            // its thickness from z = 0, so the bike's centre must be as far again beyond its face.
            EXPECT_GT(std::abs(at.z), hedge.thickness) << "still in the gate at " << at;
            for (const Ref<Object>& part : garden) part->Destroy();
        }
    }
}

TEST_F(Bike, ChangesGearByHandThroughNeutral) {
    bike->bikeSetting.automaticGear = false;
    std::string gears;
    for (const char lever : std::string("++++-----")) {
        lever == '+' ? bike->ShiftUp() : bike->ShiftDown();
        // This second call comes in the same instant as the first and must be ignored. If it
        // counted, each `+` would climb two gears and each `-` would be undone.
        bike->ShiftUp();
        // Neutral is a flag apart from `currentGear`, so it is asked first. The four `+` read N,
        // 1, 2, 3 and the next four `-` read 2, 1, N, R, where the loop ends with one `-` unused.
        gears += bike->NeutralGear ? 'N' : "R12345"[bike->currentGear];
        if (gears.back() == 'R') break;
        // Long enough for the next push of the lever to be accepted.
        Seconds(1.1f);
    }
    EXPECT_EQ(gears, "N12321NR");
}

class FourWheels : public DrivingTest {
protected:
    // Returns the control but leaves `vehicle` alone, so a test that measures speed or tilt has to
    // set it. With `driven` false neither axle gets power. The car is spawned one unit up and
    // drops onto its wheels.
    static VehicleControl& Build(Vec3 position, float yaw = 0.0f, bool driven = true) {
        const auto build = [&](Object& root) {
            root.Add<Body>({.mass = 1200});
            root.Add<BoxCollider>({.size = {1.8f, 1.0f, 4.2f}});
            root.Add<AIVehicle>().SetEnabled(false);
            auto& car = root.Add<VehicleControl>();
            car.carSetting.shiftCentre.y = -0.95f;
            auto& wheels = car.carWheels.wheels;
            wheels.frontWheelDrive = wheels.backWheelDrive = driven;
            wheels.frontRight = root.AddChild("FR", At({0.8f, -0.5f, 1.3f}));
            wheels.frontLeft = root.AddChild("FL", At({-0.8f, -0.5f, 1.3f}));
            wheels.backRight = root.AddChild("BR", At({0.8f, -0.5f, -1.3f}));
            wheels.backLeft = root.AddChild("BL", At({-0.8f, -0.5f, -1.3f}));
        };
        return Instantiate(build, position + kUp, Quat::Yaw(yaw)).Need<VehicleControl>();
    }
};

TEST_F(FourWheels, DrivesTurnsAndStaysBrakedAfterALongBrake) {
    VehicleControl& car = Build(kZero);
    const Object& engineless = Build({-50, 0, 0}, 0, false).Self();
    vehicle = car.Self();
    EXPECT_LT(SpeedUpTo(60), 8.0f);
    EXPECT_GT(car.currentGear, 1);
    Pedals(1, 1);
    EXPECT_LT(Worst(2, [&] { return Tilt(); }), 15.0f);
    EXPECT_GT(YawRate(), 0.4f);

    car.LongBrake();
    // The short brake follows at once and must not cut the long one short: ten seconds later the
    // car still has to stand, although the throttle was not let go.
    car.ShortBrake();
    Seconds(10);
    EXPECT_LT(Kmh(), 0.5f);
    EXPECT_NEAR(engineless.Position().z, 0.0f, 0.05f);
}

TEST_F(FourWheels, ACrashLoosensTheTyresOfBothForAWhile) {
    const VehicleControl& one = Build(kZero);
    // Turned by 180 degrees, it faces the first car, so one throttle setting drives them head-on.
    const VehicleControl& other = Build({0, 0, 50}, 180);
    Pedals(1);
    ASSERT_TRUE(RunUntil([&] { return one.slip2 > 0.0f; }, 10));
    // The smaller of the two is tested, so both cars must have lost their grip.
    EXPECT_GT(std::min(one.slip2, other.slip2), 9.0f);
    Pedals(0);
    Seconds(2.5f);
    EXPECT_LE(one.slip2, 2.0f);
}

using SkidMarks = EngineTest;

TEST_F(SkidMarks, JoinIntoStripsAndTheOldestMakeRoom) {
    const Object& object = Instantiate([](Object& root) {
        root.Add<MeshRenderer>(nullptr, nullptr);
        root.Add<Skidmarks>().maxMarks = 8;
    });
    // `last` and `z` live on between calls, so a later call carries on the strip that the one
    // before left open. The frame brings the mesh up to date, and each joined pair of marks is two
    // triangles.
    auto add = [&, last = -1, z = 0.0f](std::initializer_list<float> intensities) mutable {
        for (const float intensity : intensities)
            last = Skidmarks::instance->AddSkidMark({0, 0, z++}, kUp, intensity, last);
        Frames(1);
        return object.Need<MeshRenderer>().mesh->Data().TriangleCount() / 2;
    };
    // The negative intensity breaks the strip: three marks make two joins and the two after the
    // break make one.
    EXPECT_EQ(add({1, 1, 1, -1, 1, 1}), 3);
    EXPECT_NEAR(object.Need<MeshRenderer>().mesh->LocalBounds().Size().x, 0.275f, 0.001f);
    // Without a limit there would be 3 + 10 = 13 joins by now; with room for eight marks, six are
    // left.
    EXPECT_EQ(add({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 6);
}

}  // namespace
}  // namespace Corvid
