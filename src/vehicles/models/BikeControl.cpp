#include "vehicles/models/BikeControl.h"

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/models/Skidmarks.h"

namespace Corvid {
namespace {

constexpr FrictionCurve kForwardTyre{.extremumSlip = 0.4f, .asymptoteSlip = 0.8f, .asymptoteValue = 0.5f};
constexpr FrictionCurve kSidewaysTyre{
    .extremumSlip = 0.2f, .extremumValue = 3.0f, .asymptoteSlip = 0.5f, .asymptoteValue = 1.0f};

// Per second.
constexpr float kHandlebarResponse = 10.0f;
constexpr float kLeanResponse = 5.0f;

constexpr float kFullLeanSpeed = 100.0f;
constexpr float kWheelieSpeed = 50.0f;  ///< Faster than this, the nose rises more slowly.
constexpr float kWheelieDrop = 2.6f;    ///< Times as fast as it rises.
constexpr float kUpright = 0.01f;       ///< Degrees. Less is left alone, so that a parked bike can fall asleep.

constexpr float kBrakeLightIntensity = 8.0f;
constexpr float kBrakeLightResponse = 0.1f;

constexpr float kCoastingBrake = 3000.0f;

constexpr float kFullSquealSpeed = 60.0f;
constexpr float kLoudestSqueal = 0.5f;

constexpr float kSteepestPitch = 32.0f;  ///< Degrees.
constexpr float kFastestSpin = 2.4f;     ///< Radians a second.

constexpr float kPaddleBelowSpeed = 3.0f;  ///< In the model's speed unit: about 4 km/h.
constexpr float kPaddleTurn = 60.0f;       ///< Degrees a second, at full lock.

constexpr float kGroundAngularDrag = 10.0f;
constexpr float kAirAngularDrag = 1.0f;
constexpr Vec3 kAirCentre{0.0f, 0.2f, 0.0f};
constexpr float kAirDownforce = 10000.0f;

}  // namespace

BikeControl::BikeControl()
    : WheeledModel(
          {bikeSetting, bikeSounds, bikeParticles, bikeSetting.bikePower, {.neutralRevs = 2.0f, .boostVolume = 0.3f}}) {
}

void BikeControl::OnCreate() {
    WheeledModel::OnCreate();
    if (IsOff()) {
        for (const Ref<Light>& light : bikeLights.brakeLights) Glow(*light, 0.0f);
    }
    steerRotation_ = bikeSetting.bikeSteer->LocalRotation();
    MountWheel(*bikeWheels.wheels.wheelFront, *bikeWheels.wheels.AxleFront, false);
    MountWheel(*bikeWheels.wheels.wheelBack, *bikeWheels.wheels.AxleBack, true);
}

void BikeControl::MountWheel(Object& model, Object& axle, bool back) {
    WheelComponent& wheel = AddWheel(model, nullptr, bikeWheels.setting);
    wheel.drive = wheel.back = back;
    wheel.maxSteer = back ? 0.0f : bikeSetting.maxSteerAngle;
    axles_[back] = {axle, axle.LocalPosition().y};

    WheelCollider& collider = *wheel.collider;
    collider.Self().SetLocalPosition(collider.Self().LocalPosition().WithX(0.0f));
    collider.forwardFriction = kForwardTyre;
    collider.sidewaysFriction = kSidewaysTyre;
    collider.forwardFriction.stiffness = collider.sidewaysFriction.stiffness = bikeSetting.stiffness;
    collider.Self().Add<WheelSkidmarks>().startSlipValue = bikeSetting.skidFromSlip;
}

void BikeControl::OnFrame() {
    WheeledModel::OnFrame();
    TurnHandlebar();
    if (!crash) return Balance();
    bikeSetting.MainBody->SetLocalRotation({});
    Wheelie = 0.0f;
}

void BikeControl::TurnHandlebar() {
    steer2_ = LerpAngle(steer2_, -steer * bikeSetting.maxSteerAngle, kHandlebarResponse * Time::Delta());
    const float lean = steer2_ * bikeSetting.maxTurn * Clamp01(speed / kFullLeanSpeed);
    MotorRotation = LerpAngle(MotorRotation, lean, kLeanResponse * Time::Delta());
    const float angle = wheels_.front().collider->steerAngle;
    bikeSetting.bikeSteer->SetLocalRotation(steerRotation_ * Quat::Euler(0.0f, 0.0f, -angle));
}

void BikeControl::Balance() {
    Wheelie = Clamp(Wheelie, 0.0f, bikeSetting.maxWheelie);
    const float rate = bikeSetting.speedWheelie * Time::Delta();
    Wheelie = shifting ? Wheelie + rate * kWheelieSpeed / speed : MoveTowards(Wheelie, 0.0f, rate * kWheelieDrop);

    // A bike that has gone over is kept on its back, not dragged round through its side.
    const float roll = Self().Euler().z;
    const float flipRotate = roll > 90.0f && roll < 270.0f ? 180.0f : 0.0f;
    const float correction = DeltaAngle(Self().LocalEuler().z, flipRotate);
    if (std::abs(correction) > kUpright) Self().Turn(Quat::Euler(0.0f, 0.0f, correction));
    bikeSetting.MainBody->SetLocalRotation(Quat::Euler(-Wheelie, 0.0f, correction + MotorRotation));
}

void BikeControl::BeginStep() {
    MyBody().SetFreeze(crash ? Freeze::None : Freeze::RotationZ);
    if (crash) return;
    MyBody().SetCentreOfMass(bikeSetting.shiftCentre);
    TameKnocks();
    Paddle();
}

/// At a standstill he turns it round with his feet, so that he can get it out of a corner that he has ridden it into.
void BikeControl::Paddle() {
    if (speed > kPaddleBelowSpeed || steer == 0.0f || AIVScript->vehicleStatus != VehicleStatus::Player) return;
    if (!wheels_[0].collider->IsGrounded() && !wheels_[1].collider->IsGrounded()) return;
    // Turned, as the tyres would hold it fast against a push, as they hold a parked bike; and spun along with that, so
    // that what it is pressed against lets it slide round.
    const float rate = steer * kPaddleTurn;
    Self().Turn(Quat::Yaw(rate * Time::Delta()));
    MyBody().SetAngularVelocity(MyBody().AngularVelocity().WithY(rate * kDegToRad));
}

/// The rider cannot fall off, so a knock must neither spin him round nor leave him standing up a wall.
void BikeControl::TameKnocks() {
    Vec3 spin = MyBody().AngularVelocity();
    const float pitch = Angle(Self().Forward(), kUp) - 90.0f;
    const float excess = pitch - Clamp(pitch, -kSteepestPitch, kSteepestPitch);
    if (excess != 0.0f) {
        Self().Turn(Quat::Euler(-excess, 0.0f, 0.0f));
        spin = ProjectOnPlane(spin, Self().Right());
    }
    if (excess != 0.0f || std::abs(spin.y) > kFastestSpin)
        MyBody().SetAngularVelocity(spin.WithY(Clamp(spin.y, -kFastestSpin, kFastestSpin)));
}

void BikeControl::StepLights() {
    const float wanted = accel < 0.0f || speed < 1.0f ? kBrakeLightIntensity : 0.0f;
    for (const Ref<Light>& light : bikeLights.brakeLights)
        Glow(*light, Lerp(light->intensity, wanted, kBrakeLightResponse));
}

void BikeControl::StepWheel(WheelComponent& wheel) {
    WheelCollider& collider = *wheel.collider;
    collider.SetEnabled(!crash);
    if (auto* solid = wheel.wheel->Get<Collider>()) solid->SetEnabled(crash);

    BrakeWheel(wheel);
    if (wheel.back)
        collider.forwardFriction.stiffness = collider.sidewaysFriction.stiffness = bikeSetting.stiffness / slip;
    Boost(true);
    wheel.wheel->SetLocalRotation(Quat::Euler(wheel.rotation, collider.steerAngle, 0.0f));
    Suspend(wheel);
}

void BikeControl::BrakeWheel(WheelComponent& wheel) {
    if (accel < 0.0f || (brake && wheel.back)) return LockWheel(wheel, bikeSetting.slipBrake);
    wheel.collider->brakeTorque = accel == 0.0f && !brake ? kCoastingBrake : 0.0f;
    if (!brake) slip = Lerp(slip, 1.0f, kSlipRecovery);
    Spin(wheel);
}

void BikeControl::Suspend(WheelComponent& wheel) {
    const bool grounded = wheel.collider->IsGrounded() && (wheel.back || Wheelie == 0.0f);
    wheel.collider->Self().Need<WheelSkidmarks>().SetEnabled(grounded);

    const Axle& axle = axles_[wheel.back];
    const float drop = grounded ? wheel.collider->Extension() : bikeWheels.setting.Distance;
    axle.part->SetLocalPosition(axle.part->LocalPosition().WithY(axle.startHeight - drop));

    if (grounded) {
        ShowTyre(wheel, Clamp(speed / kFullSquealSpeed, 0.0f, kLoudestSqueal));
        MyBody().SetAngularDrag(crash ? 0.0f : kGroundAngularDrag);
        return;
    }
    HideTyre(wheel);
    if (wheels_[0].collider->IsGrounded() || wheels_[1].collider->IsGrounded()) return;
    MyBody().SetCentreOfMass(kAirCentre);
    MyBody().SetAngularDrag(kAirAngularDrag);
    MyBody().AddForce(-kUp * kAirDownforce);
}

void BikeControl::SteerWheel(WheelComponent& wheel) {
    wheel.collider->steerAngle = SteerAngleFor(wheel);
}

}  // namespace Corvid
