/*
 * Checks the wheel colliders on a cart with four of them: the load they carry, driving, steering,
 * braking, and what they take for ground. The fixture builds the cart in the air and each test
 * puts ground under it, sets the pedals and lets time run. Results are read from the wheels'
 * ground hits and from the motion of the cart's body.
 */
#include "PhysicsTest.h"
#include "platform/physics/WheelCollider.h"

namespace Platform {
namespace {

class Wheels : public PhysicsTest {
protected:
    Wheels() {
        cart.Add<BoxCollider>({.size = {1.7f, 0.6f, 4}});
        // The order of the wheels matters to the tests: 0 and 1 are the front left and right, 2
        // and 3 the rear ones, with z pointing forward.
        for (const Vec3 corner : {Vec3{-1, 0, 1}, Vec3{1, 0, 1}, Vec3{-1, 0, -1}, Vec3{1, 0, -1}}) {
            wheels.push_back(
                &cart.AddChild("wheel", At(Scale(corner, {0.8f, 0, 1.3f}) - kUp * 0.1f)).Add<WheelCollider>());
        }
    }

    // The torques stay as set until the next call.
    void Pedals(float motor, float brake) {
        for (WheelCollider* wheel : wheels) {
            wheel->motorTorque = motor;
            wheel->brakeTorque = brake;
        }
    }

    // Members are made in the order of their declaration: the body needs the cart, and both must
    // exist before the constructor hangs the wheels on them.
    Object& cart = Object::Create("cart", At({0, 0.7f, 0}));
    Body& body = cart.Add<Body>({.mass = 1200});
    std::vector<WheelCollider*> wheels;
};

TEST_F(Wheels, CarryTheirShareAndHoldOnASlopeOnlyWhenBraked) {
    Box("slope", {{0, -0.5f, 0}, Quat::Euler(10, 0, 6)}, {100, 1, 100});
    Pedals(0, 2000);
    Seconds(1.5f);
    float load = 0.0f;
    for (const WheelCollider* wheel : wheels) load += wheel->GroundHit()->load;
    // The ground bears only the part of the weight that is square to it: cos 10 * cos 6 = 0.98.
    EXPECT_NEAR(load, 1200 * Physics::kGravity * 0.98f, 250.0f);

    const Vec3 parked = cart.Position();
    Seconds(20);
    EXPECT_LT(Distance(cart.Position(), parked), 0.01f);
    // Released, the cart rolls down the 10 degrees: 9.81 * sin 10 * 2 s is about 3.4 m/s, less a
    // little loss.
    Pedals(1, 0);
    Seconds(2);
    EXPECT_NEAR(body.Velocity().Length(), 3.3f, 0.3f);
}

TEST_F(Wheels, PullAwayStraightTurnAndBrake) {
    Floor();
    Pedals(250, 0);
    Seconds(5);
    EXPECT_NEAR(body.Velocity().z, 11.5f, 0.5f);
    EXPECT_NEAR(cart.Position().x, 0.0f, 0.05f);
    // Turns per minute times pi / 30 give radians per second, and times the radius the speed of
    // the tread. The margin leaves room for slip.
    EXPECT_NEAR(wheels[2]->Rpm() * kPi / 30 * wheels[2]->radius, body.Velocity().z, 1.5f);

    Pedals(0, 0);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 5;
    Seconds(2);
    // Axles 2.6 m apart and a steering angle of 5 degrees at 11.5 m/s turn the cart by about 22
    // degrees a second, so a little over 40 in the two seconds.
    EXPECT_NEAR(cart.Euler().y, 40.0f, 8.0f);

    Pedals(0, 3000);
    Steps(10);
    // A slip of -1 means that the wheel stands still while the cart moves on.
    EXPECT_NEAR(wheels[0]->GroundHit()->forwardSlip, -1.0f, 0.01f) << "locked";
    Seconds(4);
    EXPECT_LT(body.Velocity().Length(), 0.01f);
}

// The wheels of one body look for their ground together: each must still find its own, among settled scenery, what
// came after it was settled, and bodies, passing over light loose things, triggers and the body itself.
TEST_F(Wheels, EachFindsItsOwnGroundAmongWhatLiesUnderTheOthers) {
    Floor();
    // Puts a plate under the given wheel, with its upper face at the given height. The floor lies
    // below it, so a wheel that misses its plate would name "floor".
    const auto slab = [&](std::string name, const WheelCollider& wheel, float top) {
        return &Box(std::move(name), At(wheel.Self().Position().WithY(top - 0.1f)), {0.4f, 0.2f, 0.4f});
    };
    slab("settled", *wheels[0], 0.2f);
    slab("under", *wheels[3], 0.2f);
    for (int i = 0; i < 80; ++i) Box("post", At({50.0f + float(i % 10) * 3.0f, 0.5f, float(i / 10) * 3.0f}));
    slab("heavy", *wheels[2], 0.2f)->Add<Body>({.mass = 2000});
    // It lies on top of "under", nearer to the same wheel, and must be passed over for the plate
    // below it.
    slab("light", *wheels[3], 0.4f)->Add<Body>({.mass = 10});
    Box("zone", At({0, 0.3f, 0}), {4, 0.2f, 6}, true);
    Steps(1);
    // It comes after a step has run, so it joins scenery that the wheels have already searched
    // once.
    slab("late", *wheels[1], 0.2f);
    Steps(1);

    std::vector<std::string> grounds;
    for (const WheelCollider* wheel : wheels)
        grounds.push_back(wheel->IsGrounded() ? wheel->GroundHit()->collider->Self().name : "nothing");
    EXPECT_EQ(grounds, (Events{"settled", "late", "heavy", "under"}));
}

}  // namespace
}  // namespace Platform
