/*
 * Drives the chassis that BuildChassis makes from the handling table and holds them to figures for
 * sprint, braking, cornering, kerbs, slopes and collisions. Take puts a fresh car on the yard, the
 * pedals are set through the HUD's inputs, and time is then run while speed, tilt or slide is
 * measured. The Handling tests run once for a row of kFigures, while the Car tests pick their own
 * kinds. SpeedUpTo leaves the throttle down, so what follows it starts at that speed and with that
 * pedal. Blocks stay until the test ends, which is why later runs often use another place.
 */
#include "content/vehicles/Handling.h"

#include "DrivingTest.h"
#include "platform/physics/WheelCollider.h"
#include "platform/time/Clock.h"
#include "vehicles/car/CarPhysics.h"

namespace Corvid::Content {
namespace {

class Car : public DrivingTest {
protected:
    // The old car gets a frame to go before the new one is built, as both may stand on the same
    // spot. The half second at the end lets the new one settle on its wheels, so that measuring
    // starts from rest.
    void Take(CarKind kind, Vec3 position = kZero, Quat rotation = {}) {
        if (vehicle) vehicle->Destroy();
        Pedals(0);
        Frames(1);
        vehicle = Instantiate([&](Object& root) { car = BuildChassis(root, HandlingOf(kind)); }, position, rotation);
        car->SetCanControl(true);
        car->SetEngine(true);
        Seconds(0.5f);
    }

    Ref<CarPhysics> car;
};

// The limits themselves do not pass: a saloon has to take more than 7 s and less than 10 s.
// Stopping from 100 km/h (27.8 m/s) within 45 m asks for a mean of about 8.6 m/s².
struct Figures {
    CarKind kind;
    float soonest, latest;  ///< Seconds to 100 km/h.
    float stopsWithin;      ///< Metres from there.
};

constexpr Figures kFigures[] = {
    {CarKind::Hatchback, 8.5f, 11, 45}, {CarKind::Saloon, 7, 10, 45},    {CarKind::Sports, 3.5f, 5, 33},
    {CarKind::OffRoader, 8, 11, 45},    {CarKind::Pickup, 8, 11, 45},    {CarKind::Van, 10, 13, 45},
    {CarKind::Taxi, 7, 10, 45},         {CarKind::CargoVan, 11, 14, 45}, {CarKind::Truck, 14, 18, 50},
    {CarKind::Police, 5, 7, 40},        {CarKind::SwatVan, 9, 12, 45},   {CarKind::ArmyJeep, 8, 11, 45},
    {CarKind::Arena, 5, 7, 40},
};

class Handling : public Car, public testing::WithParamInterface<Figures> {};

TEST_P(Handling, MeetsItsFigures) {
    const auto [kind, soonest, latest, stopsWithin] = GetParam();
    SCOPED_TRACE(HandlingOf(kind).name);
    Take(kind);
    const float sprint = SpeedUpTo(100);
    EXPECT_GT(sprint, soonest);
    EXPECT_LT(sprint, latest);
    const Vec3 brakePoint = vehicle->Position();
    Pedals(-1);
    // Ends at 4 km/h and not at rest, because the same pedal drives the car backwards once it has
    // stopped.
    RunUntil([&] { return Kmh() < 4; }, 10);
    const float stop = Distance(brakePoint, vehicle->Position());
    EXPECT_LT(stop, stopsWithin);
    RecordProperty("seconds_to_100", std::to_string(sprint));
    RecordProperty("metres_to_stop", std::to_string(stop));

    // A city corner.
    SpeedUpTo(45);
    // The throttle is switched on and off around 45 km/h to hold the speed through a second on
    // full lock. The radius is speed over yaw rate: at 12.5 m/s, less than 16 m needs more than
    // 0.78 rad/s.
    for (int frame = 0; frame < 60; ++frame) {
        Pedals(Kmh() < 45 ? 1.0f : 0.0f, 1);
        Frames(1);
    }
    EXPECT_GT(Kmh(), 42.0f);
    EXPECT_LT(Kmh() / kKmhPerMetreASecond / YawRate(), 16.0f) << "the radius";

    // A new car, so that the slide starts from a straight run and not out of the corner.
    Take(kind);
    SpeedUpTo(60);
    Pedals(0, 1, true);
    EXPECT_GT(Worst(1, [&] { return Slide(); }), 25.0f) << "the handbrake swings its tail";
    // Lets go of the wheel and the handbrake too, through the default arguments, so the car has to
    // straighten under power alone.
    Pedals(1);
    Seconds(1.5f);
    EXPECT_LT(Slide(), 3.0f) << "and it is caught again";

    // From lock to lock at speed, without the aids.
    car->SSSInit(false);
    SpeedUpTo(0.9f * car->tuning.topSpeed);
    // Eight swerves, left first, growing from 0.3 s to 2.4 s, the last two with the handbrake on.
    for (int swerve = 0; swerve < 8; ++swerve) {
        Pedals(1, swerve % 2 ? 1.0f : -1.0f, swerve >= 6);
        EXPECT_LT(Worst(0.3f * (swerve + 1), [&] { return Tilt(); }), 12.0f);
    }
}

TEST_P(Handling, MountsAKerbHoldsOnASlopeAndIsStoppedByAWall) {
    const CarKind kind = GetParam().kind;
    SCOPED_TRACE(HandlingOf(kind).name);
    Take(kind);
    SpeedUpTo(50);
    Pedals(0.3f);
    // The slab's top is at 0.15 m and its edge 5 m ahead. At 50 km/h the car covers about 21 m in
    // the 1.5 s, so it is on the slab when its height is checked.
    Block({0, 0, vehicle->Position().z + 25}, {20, 0.3f, 40});
    EXPECT_LT(Worst(1.5f, [&] { return std::abs(vehicle->Need<Body>().Velocity().y); }), 1.2f);
    EXPECT_NEAR(vehicle->Position().y, 0.15f, 0.03f);
    EXPECT_GT(Kmh(), 48.0f);

    const Quat slope = Quat::Euler(12, 0, 5);
    Block({100, 10, 0}, {20, 0.02f, 20}, slope);
    // Laid down at the slope's own angle. Take leaves the pedals at zero and the handbrake off, so
    // the car has to hold by itself, creeping less than 1 cm in ten seconds.
    Take(kind, {100, 10, 0}, slope);
    Seconds(1);
    const Vec3 parked = vehicle->Position();
    Seconds(10);
    EXPECT_LT(Distance(vehicle->Position(), parked), 0.01f);

    Take(kind, {200, 0, 0});
    SpeedUpTo(0.95f * car->tuning.topSpeed);
    const float wall = vehicle->Position().z + 30;
    // Just 0.2 m thick, so a fast body that is not stopped in time would be through it.
    Block({200, 1, wall}, {40, 2, 0.2f});
    // Half the length would mean that the nose just reaches the wall's middle. With 0.4, a 5 m
    // body may get 0.5 m further.
    EXPECT_LT(Worst(2, [&] { return vehicle->Position().z; }), wall - 0.4f * HandlingOf(kind).size.z);
    EXPECT_LT(Tilt(), 10.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Handling, testing::ValuesIn(kFigures));

// A step higher than a kerb, nosed into slowly either way, meets the wheels' rays on its face before the body.
TEST_F(Car, TakesNoGroundFromTheFaceOfAStep) {
    for (const float pedal : {1.0f, -1.0f}) {
        Take(CarKind::Saloon, {pedal * 50, 0, 0});
        SpeedUpTo(5);
        Pedals(pedal);
        // The near edge is 4 m from the car's centre, in front of it or behind it by the sign of
        // the pedal, and the top is 0.3 m up.
        Block(vehicle->Position() + Vec3{0, 0.15f, pedal * 14}, {40, 0.3f, 20});
        float steepest = 0.0f;
        // The predicate is there to sample: it returns false to the end, so the full 6 seconds are
        // watched. A normal taken from the step's upright face would be about 90 degrees off the
        // wheel's up.
        RunUntil(
            [&] {
                for (const WheelCollider* wheel : vehicle->GetAllInChildren<WheelCollider>()) {
                    if (wheel->IsGrounded())
                        steepest = std::max(steepest, Angle(wheel->GroundHit()->normal, wheel->Self().Up()));
                }
                return false;
            },
            6);
        EXPECT_LT(steepest, 30.0f) << pedal;
        EXPECT_LT(Tilt(), 3.0f) << pedal;
    }
}

// A lamp post that meets a front corner at speed stops it or turns it aside: it neither passes through the body nor
// throws it into the air.
TEST_F(Car, MeetsALampPostWithACorner) {
    const Vec3 size = HandlingOf(CarKind::Sports).size;
    for (const float side : {-0.65f, 0.65f}) {
        // The two runs are 52 m apart, so the first post is not in the way of the second.
        Take(CarKind::Sports, {side * 40, 0, 0});
        SpeedUpTo(110);
        const Vec3 post = vehicle->Position() + vehicle->Forward() * 15 + vehicle->Right() * side;
        Block(post + kUp * 3.5f, {0.25f, 7, 0.25f});
        float deepest = 0.0f, highest = 0.0f, steepest = 0.0f;
        RunUntil(
            [&] {
                // For a body 2 m wide, a post 0.65 m off the centre line would get 1.125 - 0.65 =
                // 0.475 m deep if the car drove straight through it, which is over the limit.
                deepest = std::max(deepest, DepthOf(post, 0.25f, size));
                highest = std::max(highest, vehicle->Position().y);
                steepest = std::max(steepest, Tilt());
                return false;
            },
            3);
        EXPECT_LT(deepest, 0.3f) << side;
        EXPECT_LT(highest, 0.3f) << side;
        EXPECT_LT(steepest, 15.0f) << side;
    }
}

// A short touch of the wheel at speed and then none: the car stops turning within a moment, and a long frame just
// after the key is let go, as when the game has been paused, does not keep it turning.
TEST_F(Car, StopsTurningSoonAfterTheWheelIsLetGo) {
    for (const CarKind kind : {CarKind::Saloon, CarKind::Sports}) {
        for (const float kmh : {60.0f, 90.0f, 120.0f}) {
            for (const float hold : {0.3f, 0.5f}) {
                for (const float firstFrame : {Engine::kFrameTime, Clock::kLongestFrame}) {
                    SCOPED_TRACE(testing::Message() << HandlingOf(kind).name << ' ' << kmh << " km/h, held " << hold
                                                    << " s, first frame " << firstFrame << " s");
                    Take(kind);
                    SpeedUpTo(kmh);
                    Pedals(0.4f, 1);
                    Seconds(hold);
                    // Taken before the first frame without steering, so that whatever the car
                    // turns during a long one counts towards `onward`.
                    const float letGo = YawOf(vehicle->Forward());
                    Pedals(0.4f);
                    engine.Frame(firstFrame);
                    const float start = Time::Now();
                    EXPECT_TRUE(RunUntil([&] { return std::abs(YawRate()) * kRadToDeg < 3; }, 1));
                    const float settled = Time::Now() - start;
                    Seconds(2);
                    const float onward = std::abs(YawOf(vehicle->Forward()) - letGo);
                    EXPECT_LT(settled, 0.6f);
                    EXPECT_LT(onward, 10.0f);
                    EXPECT_LT(Slide(), 1.0f);
                }
            }
        }
    }
}

TEST_F(Car, BrakesBeforeItReverses) {
    Take(CarKind::Saloon);
    SpeedUpTo(40);
    Pedals(-1, 1);
    Seconds(0.5f);
    // Half a second in, the pedal still brakes a car that counts as going forwards.
    EXPECT_EQ(car->direction, 1);
    Seconds(3);
    EXPECT_EQ(car->Engine().Gear(), 0);
    // Going straight back gives 180 degrees between nose and velocity, so this shows that it
    // really moves in reverse.
    EXPECT_GT(Slide(), 120.0f);
    EXPECT_LT(YawRate(), 0.0f) << "steering right swings the tail to the right";
}

TEST_F(Car, ObeysTheTrafficBrain) {
    Take(CarKind::Van);
    car->SetCanControl(false);
    car->AIInit();
    // Held down throughout to show that the player's pedal has no say while the brain drives.
    Pedals(-1);
    // The calls build on one another: the speed that one leaves is where the next begins. The
    // result is signed, negative for backwards, as the car faces +z.
    const auto drive = [&](float gas, float brake, int direction) {
        car->gasInput = gas;
        car->brakeInput = brake;
        car->direction = direction;
        Seconds(4);
        return vehicle->Need<Body>().Velocity().z;
    };
    EXPECT_GT(drive(0.75f, 0, 1), 10.0f);
    EXPECT_LT(drive(0, 1, -1), -3.0f);
    EXPECT_NEAR(drive(0, 1, 1), 0.0f, 0.01f);
    car->AIStop();
    EXPECT_NEAR(drive(1, 0, 1), 0.0f, 0.01f);
}

TEST_F(Car, AShortBrakeHandsBackAfterASecondUnlessALongOneFollows) {
    Take(CarKind::Saloon);
    SpeedUpTo(60);
    car->ShortBrake();
    Seconds(0.8f);
    EXPECT_LT(Kmh(), 35.0f);
    // Comes 0.8 s into the first brake and must not start its second anew: control is back 1.1 s
    // after the first call.
    car->ShortBrake();
    Seconds(0.3f);
    EXPECT_TRUE(car->canControl);

    // The long brake has to win over the short ones on both sides of it. The throttle is still
    // down from SpeedUpTo, and even so the car must stand.
    car->ShortBrake();
    car->LongBrake();
    car->ShortBrake();
    Seconds(3);
    EXPECT_FALSE(car->canControl);
    EXPECT_LT(Kmh(), 0.1f);
}

}  // namespace
}  // namespace Corvid::Content
