/*
 * Drives a four-wheeled vehicle through the stages that WheeledModel calls in a physics step:
 * crash check, inputs, lights, then braking, grip and suspension wheel by wheel, and steering.
 * `slip` and `slip2` link these stages, since their sum divides the tyres' forward grip. Braking
 * and crashes change `slip`; a collision with another VehicleControl sets `slip2` on that other
 * car, where it fades step by step. `stopCar` holds the player's car on its brakes.
 */
#include "vehicles/models/VehicleControl.h"

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/Light.h"
#include "population/traffic/AIVehicle.h"

namespace Corvid {
namespace {

constexpr std::string_view kShortBrake = "ShortBrakeCoroutine";
constexpr float kShortBrakeTime = 1.0f;

constexpr FrictionCurve kForwardTyre{.extremumSlip = 0.4f, .asymptoteSlip = 20.0f, .asymptoteValue = 50.0f};
constexpr FrictionCurve kSidewaysTyre{.extremumSlip = 0.2f, .asymptoteSlip = 2.0f, .asymptoteValue = 7500.0f};
constexpr float kLeastSidewaysSlip = 0.1f;
constexpr float kSidewaysGripSpeed = 50.0f;
constexpr float kMostSidewaysGrip = 2.0f;

constexpr float kCrashSpeedDrop = 10.0f;
constexpr float kMostImpactSlip = 10.0f;
constexpr float kSpeedPerSlip = 15.0f;
constexpr float kImpactSlipRecovery = 0.1f;
constexpr float kScrapingSlip = 2.0f;
constexpr Vec3 kSpinAfterImpact{-0.5f, 0.5f, -0.5f};

constexpr float kCoastingBrake = 1000.0f;
constexpr float kPowerSlideSlip = 5.0f;
constexpr float kFastSpeed = 100.0f;
constexpr float kRollingSlip = 1.5f;
constexpr float kStandingSlip = 0.01f;

constexpr float kSteeringWheelLock = 120.0f;  ///< Degrees.
constexpr float kStraightEnoughToBoost = 0.2f;
constexpr float kSlidingSteerResponse = 0.02f;
constexpr float kShownSteerResponse = 0.1f;

constexpr float kLightIntensity = 8.0f;
constexpr float kLightPerStep = 0.5f;
constexpr float kReverseLightSpeed = 2.0f;
constexpr float kSquealVolume = 0.3f;
constexpr float kAirDownforce = 5000.0f;

VehicleControl* OtherCar(const Collision& collision) {
    return collision.other.Self().Root().Get<VehicleControl>();
}

}  // namespace

// The base is built before these fields, so it just binds references to them; their values are
// read from OnCreate on.
VehicleControl::VehicleControl()
    : WheeledModel({carSetting, carSounds, carParticles, carSetting.carPower, {.reverseBelowSpeed = 5.0f}}) {}

void VehicleControl::OnCreate() {
    // Comes first because IsOff below needs the AIVScript that it sets.
    WheeledModel::OnCreate();
    const ConnectWheel& parts = carWheels.wheels;
    MountWheel(*parts.frontRight, parts.wcFR.Get(), false);
    MountWheel(*parts.frontLeft, parts.wcFL.Get(), false);
    MountWheel(*parts.backRight, parts.wcBR.Get(), true);
    MountWheel(*parts.backLeft, parts.wcBL.Get(), true);
    if (carSetting.carSteer) steerCurAngle_ = carSetting.carSteer->LocalEuler();
    if (!IsOff()) return;
    // StepLights does not run while the vehicle is off, so lights that start lit would stay so.
    for (const Refs<Light>* lights : {&carLights.brakeLights, &carLights.reverseLights}) {
        for (const Ref<Light>& light : *lights) Glow(*light, 0.0f);
    }
}

void VehicleControl::MountWheel(Object& model, WheelCollider* ready, bool back) {
    WheelComponent& wheel = AddWheel(model, ready, carWheels.setting);
    wheel.back = back;
    wheel.drive = back ? carWheels.wheels.backWheelDrive : carWheels.wheels.frontWheelDrive;
    wheel.maxSteer = back ? 0.0f : carSetting.maxSteerAngle;
    wheel.collider->forwardFriction = kForwardTyre;
    wheel.collider->sidewaysFriction = kSidewaysTyre;
    wheel.collider->sidewaysFriction.stiffness = carSetting.stiffness;
}

void VehicleControl::ShortBrake() {
    // A second call during the hold does not lengthen it, and one after LongBrake has no effect.
    if (!stopCar) Start(ShortBrakeCoroutine(), kShortBrake);
}

Routine VehicleControl::ShortBrakeCoroutine() {
    stopCar = true;
    co_await GameSeconds(kShortBrakeTime);
    stopCar = false;
}

void VehicleControl::LongBrake() {
    // A short brake still waiting would otherwise clear `stopCar` when its second is over.
    StopRoutines(kShortBrake);
    stopCar = true;
}

void VehicleControl::BeginStep() {
    // A drop of more than 10 within one step counts as a crash: from 60 to 40, `slip` becomes 60 /
    // 15 = 4. The first step cannot trigger it, as lastSpeed_ starts at -10.
    if (speed < lastSpeed_ - kCrashSpeedDrop && slip < kMostImpactSlip) slip = lastSpeed_ / kSpeedPerSlip;
    lastSpeed_ = speed;
    slip2 = MoveTowards(slip2, 0.0f, kImpactSlipRecovery);
}

void VehicleControl::ReadInputs() {
    const bool driven = carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
    const bool player = AIVScript->vehicleStatus == VehicleStatus::Player;
    // While the player's car is held, the pedals are not read, so `steer` keeps its last value.
    // `stopCar` changes nothing for a car with another status.
    if (!player || (driven && !stopCar)) WheeledModel::ReadInputs();
    if (player && driven && stopCar) brake = true;
    if (!driven || (player && stopCar)) accel = 0.0f;

    if (!carSetting.carSteer) return;
    carSetting.carSteer->SetLocalRotation(Quat::Euler(steerCurAngle_ - kForward * (kSteeringWheelLock * steer)));
}

void VehicleControl::StepLights() {
    const auto fade = [](const Refs<Light>& lights, bool on) {
        for (const Ref<Light>& light : lights) {
            Glow(*light, MoveTowards(light->intensity, on ? kLightIntensity : 0.0f, kLightPerStep));
        }
    };
    fade(carLights.brakeLights, brake || accel < 0.0f || speed < 1.0f);
    fade(carLights.reverseLights, speed > kReverseLightSpeed && currentGear == 0);
}

void VehicleControl::StepWheel(WheelComponent& wheel) {
    // Must precede the division: `slip` starts at 0, and this moves it towards a positive target.
    // With a stiffness of 2 and a `slip` of 1.5, a `slip2` of 10 cuts the forward stiffness from
    // 1.33 to 0.17.
    BrakeWheel(wheel);
    WheelCollider& collider = *wheel.collider;
    collider.forwardFriction.stiffness = carSetting.stiffness / (slip + slip2);
    FrictionCurve& sideways = collider.sidewaysFriction;
    sideways.extremumSlip = std::abs(steer) + kLeastSidewaysSlip;
    // Scales its own last value, so it runs to one of the ends: at speed 60 it climbs from 1 to 2
    // in four steps, and below 50 it sinks back to 1.
    sideways.extremumValue = Clamp(sideways.extremumValue * speed / kSidewaysGripSpeed, 1.0f, kMostSidewaysGrip);
    Boost(std::abs(steer) < kStraightEnoughToBoost);

    wheel.rotation2 = Lerp(wheel.rotation2, collider.steerAngle, kShownSteerResponse);
    wheel.wheel->SetLocalRotation(Quat::Euler(wheel.rotation, wheel.rotation2, 0.0f));
    Suspend(wheel);
}

void VehicleControl::BrakeWheel(WheelComponent& wheel) {
    // The handbrake locks the back wheels alone, while a negative `accel` locks all four.
    if (accel < 0.0f || (brake && wheel.back)) return LockWheel(wheel, kPowerSlideSlip);
    wheel.collider->brakeTorque = accel == 0.0f || NeutralGear ? kCoastingBrake : 0.0f;
    const float moving = speed > kFastSpeed ? std::abs(steer) + 1.0f : kRollingSlip;
    slip = Lerp(slip, speed > 0.0f ? moving : kStandingSlip, kSlipRecovery);
    Spin(wheel);
}

void VehicleControl::Suspend(WheelComponent& wheel) {
    const WheelCollider& collider = *wheel.collider;
    const float height = collider.Self().LocalPosition().y - collider.Extension();
    // Both heights are local, so the model and its collider must share a parent.
    wheel.wheel->SetLocalPosition(wheel.wheel->LocalPosition().WithY(height));
    if (collider.IsGrounded()) return ShowTyre(wheel, kSquealVolume);
    HideTyre(wheel);
    // Added for each wheel off the ground, so a car in full flight is pushed down with 20000.
    MyBody().AddForce(-kUp * kAirDownforce);
}

void VehicleControl::SteerWheel(WheelComponent& wheel) {
    float& angle = wheel.collider->steerAngle;
    // An impact that sets `slip2` to 10 slows the steering for about 80 steps. Mere scraping holds
    // it at 2, which is not above the limit.
    const bool sliding = brake || slip2 > kScrapingSlip;
    angle = sliding ? Lerp(angle, steer * wheel.maxSteer, kSlidingSteerResponse) : SteerAngleFor(wheel);
}

void VehicleControl::OnCollisionEnter(const Collision& collision) {
    WheeledModel::OnCollisionEnter(collision);
    VehicleControl* other = OtherCar(collision);
    if (!other) return;
    other->slip2 = std::min(collision.relativeVelocity.Length(), kMostImpactSlip);
    // An angular velocity of (2, 4, 0) becomes (-1, 2, 0): halved, and turned round except about
    // the vertical axis.
    MyBody().SetAngularVelocity(Scale(MyBody().AngularVelocity(), kSpinAfterImpact));
    MyBody().SetVelocity(Scale(MyBody().Velocity(), {1.0f, 0.5f, 1.0f}));
}

void VehicleControl::OnCollisionStay(const Collision& collision) {
    // This also comes in the step of the impact, whose slip must not be cut short.
    if (VehicleControl* other = OtherCar(collision)) other->slip2 = std::max(other->slip2, kScrapingSlip);
}

}  // namespace Corvid
