/*
 * Works the engine, gearbox and brakes of a vehicle in a physics step. OnStep measures the speed,
 * takes the inputs, picks a gear and then goes over the wheels twice: the derived class first
 * brakes them and sets their grip, Rev derives the engine's speed from the driven ones, and the
 * second round gives torque and steers. `accel`, `slip` and `wantedRPM_` carry results from one
 * stage to the next, so their order matters. OnFrame copies the gear and engine state to the
 * AIVehicle while the player drives, and reads the keys of a manual gearbox.
 */
#include "vehicles/models/WheeledModel.h"

#include <array>

#include "core/hub/Layer.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/PlayerPedals.h"

namespace Corvid {
namespace {

constexpr float kSteerPerStep = 0.07f;

constexpr float kSlipRecoveryBraking = 0.002f;
constexpr float kSlipPerThrottle = 0.01f;

constexpr float kShiftUpPause = 1.0f;  ///< Seconds.
constexpr float kShiftDownPause = 0.1f;
constexpr float kForwardBelowSpeed = 5.0f;
constexpr float kShiftUpFromSpeed = 10.0f;
constexpr float kReverseSpeedPerRatio = -10.0f;

constexpr float kMaxRpm = 5500.0f;
constexpr float kLimiterRpm = 5200.0f;
constexpr float kWantedRpmResponse = 0.1f;
constexpr float kMotorRpmResponse = 0.05f;
constexpr float kTorqueCarriedOver = 0.9f;
constexpr float kSpeedLimitBrake = 2000.0f;

constexpr float kEfficiencyTableStep = 250.0f;  ///< Rpm.
// Entry n serves the 250 rpm from n * 250 up, so the engine is at its best from 1750 to 2250.
constexpr std::array kEfficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
                                      0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};

}  // namespace

void WheeledModel::OnCreate() {
    // An automatic has no neutral, and Drive gives no torque while this is set.
    if (parts_.setting.automaticGear) NeutralGear = false;
    AIVScript = Self().Need<AIVehicle>();
    if (parts_.sounds.horn) AIVScript->horn = parts_.sounds.horn;
    myRigidbody_ = Self().Need<Body>();
    MyBody().SetCentreOfMass(parts_.setting.shiftCentre);
}

WheeledModel::WheelComponent& WheeledModel::AddWheel(Object& model, WheelCollider* ready,
                                                     const WheelSetting& wheelSetting) {
    const Pose place{Self().ToLocal(model.Position())};
    WheelCollider& collider =
        ready ? *ready : Self().AddChild(model.name + "WheelCollider", place).Add<WheelCollider>();
    collider.Self().SetLayer(Layer::kWheels);
    collider.suspensionDistance = wheelSetting.Distance;
    collider.radius = wheelSetting.Radius;
    collider.mass = wheelSetting.Weight;
    collider.spring = parts_.setting.springs;
    collider.damper = parts_.setting.dampers;
    // The reference holds until the next AddWheel, which may move the vector's elements.
    return wheels_.emplace_back(WheelComponent{.wheel = model, .collider = collider});
}

bool WheeledModel::IsOff() const {
    return AIVScript->vehicleStatus == VehicleStatus::EmptyOff;
}

void WheeledModel::LockWheel(const WheelComponent& wheel, float powerSlideSlip) {
    if (brake && accel > 0.0f) {
        slip = Lerp(slip, powerSlideSlip, accel * kSlipPerThrottle);
    } else {
        slip = Lerp(slip, 1.0f, speed > 1.0f ? kSlipRecoveryBraking : kSlipRecovery);
    }
    // Shared by the wheels. After the brake is let go it builds up again from 0, at full throttle
    // to 550 and then 1045.
    wantedRPM_ = 0.0f;
    wheel.collider->brakeTorque = parts_.setting.brakePower;
}

void WheeledModel::ShiftUp() {
    const float now = Time::SinceSceneLoad();
    if (now < shiftDelay_ || currentGear + 1 >= std::ssize(parts_.setting.gears)) return;
    // A manual box goes from reverse through neutral to first. Reverse and neutral both have
    // currentGear 0, so this first shift changes NeutralGear alone.
    const bool fromReverse = !parts_.setting.automaticGear && currentGear == 0 && !NeutralGear;
    NeutralGear = fromReverse;
    if (!fromReverse) ++currentGear;
    shiftDelay_ = now + kShiftUpPause;
}

void WheeledModel::ShiftDown() {
    const float now = Time::SinceSceneLoad();
    if (now < shiftDelay_ || (currentGear == 0 && !NeutralGear)) return;
    // From first this gives neutral; the next call clears NeutralGear and leaves currentGear at 0,
    // which is reverse.
    NeutralGear = !parts_.setting.automaticGear && currentGear == 1;
    currentGear = std::max(currentGear - 1, 0);
    shiftDelay_ = now + kShiftDownPause;
}

void WheeledModel::OnFrame() {
    for (const Ref<AudioSource>& sound : {parts_.sounds.IdleEngine, parts_.sounds.nitro}) {
        if (sound) sound->mute = IsOff();
    }
    AIVehicle& vehicle = *AIVScript;
    vehicle.AIActive = vehicle.vehicleStatus == VehicleStatus::AI;
    if (vehicle.vehicleStatus != VehicleStatus::Player) return;

    vehicle.automaticGear = parts_.setting.automaticGear;
    vehicle.neutralGear = NeutralGear;
    vehicle.currentGear = currentGear;
    vehicle.motorRPM = motorRPM;
    vehicle.powerShift = powerShift;
    if (parts_.setting.automaticGear) return;
    if (Input::Pressed("page up")) ShiftUp();
    if (Input::Pressed("page down")) ShiftDown();
}

void WheeledModel::OnStep() {
    speed = MyBody().Velocity().Length() * kSpeedUnit;
    AIVScript->vehicleSpeed = speed;
    BeginStep();
    ReadInputs();
    if (!IsOff()) StepLights();
    if (parts_.setting.automaticGear) ShiftAutomatically();

    // Set once the vehicle has all but stopped in gear 0, and kept until it leaves that gear.
    // Selecting reverse while still rolling forwards does not set it.
    backward_ = currentGear == 0 && (backward_ || speed < 1.0f);
    // Makes the pedal relative to the direction of travel: in reverse, a pedal of -1 becomes a
    // throttle of 1, and 1 becomes a brake. With a reverse ratio of -2 this ends at speed 20,
    // where a held pedal stays negative and brakes.
    if (backward_ && speed < kReverseSpeedPerRatio * parts_.setting.gears.front()) accel = -accel;
    wantedRPM_ = Lerp(wantedRPM_, accel * kMaxRpm, kWantedRpmResponse);

    // Must be over before Drive, whose brake at the speed limit would otherwise be overwritten
    // here.
    for (WheelComponent& wheel : wheels_) StepWheel(wheel);
    Rev();
    for (WheelComponent& wheel : wheels_) {
        if (wheel.drive) Drive(*wheel.collider);
        SteerWheel(wheel);
    }
    if (!IsOff()) SoundEngine();
}

void WheeledModel::ReadInputs() {
    const AIVehicle& vehicle = *AIVScript;
    if (vehicle.vehicleStatus == VehicleStatus::Player) {
        const PlayerPedals pedals = PlayerPedals::Read();
        accel = pedals.accel;
        steer = MoveTowards(steer, pedals.steer, kSteerPerStep);
        brake = pedals.brake;
        shift = pedals.shift;
    } else if (vehicle.vehicleStatus == VehicleStatus::AI) {
        accel = vehicle.AIAccel;
        steer = vehicle.AISteer;
        brake = vehicle.AIBrake;
    } else if (vehicle.vehicleStatus == VehicleStatus::EmptyOn) {
        accel = steer = 0.0f;
        brake = shift = false;
    }
}

void WheeledModel::ShiftAutomatically() {
    const DriveSetting& setting = parts_.setting;
    // `accel` is still the raw pedal here, as OnStep turns it round for reverse only afterwards.
    if (currentGear == 1 && accel < 0.0f) {
        if (speed < parts_.traits.reverseBelowSpeed) ShiftDown();
    } else if (currentGear == 0 && accel > 0.0f) {
        if (speed < kForwardBelowSpeed) ShiftUp();
    } else if (motorRPM > setting.shiftUpRPM && accel > 0.0f && speed > kShiftUpFromSpeed && !brake) {
        ShiftUp();
    } else if (motorRPM < setting.shiftDownRPM && currentGear > 1) {
        ShiftDown();
    }
}

void WheeledModel::Rev() {
    const float idle = parts_.setting.idleRPM * accel;
    float rpm = 0.0f;
    int motorizedWheels = 0;
    for (const WheelComponent& wheel : wheels_) {
        if (!wheel.drive) continue;
        // Under the handbrake in a low gear the throttle sets the revs, not the wheels.
        const float inGear = brake && currentGear < 2 ? idle : wheel.collider->Rpm();
        rpm += NeutralGear ? idle * parts_.traits.neutralRevs : inGear;
        ++motorizedWheels;
    }
    // Without a driven wheel this gives 0 instead of dividing by zero.
    rpm /= static_cast<float>(std::max(motorizedWheels, 1));
    motorRPM = Lerp(motorRPM, std::abs(rpm * parts_.setting.gears[currentGear]), kMotorRpmResponse);
    if (motorRPM > kMaxRpm) motorRPM = kLimiterRpm;
}

void WheeledModel::Drive(WheelCollider& wheel) const {
    const DriveSetting& setting = parts_.setting;
    // Taken out first, so that the returns below leave the wheel without torque. Carrying over
    // nine tenths makes it build up: a steady share of 100 gives 100, 190, 271 and so on towards
    // 1000.
    const float carried = kTorqueCarriedOver * std::exchange(wheel.motorTorque, 0.0f);
    if (std::abs(wheel.Rpm()) > std::abs(wantedRPM_) || brake || accel == 0.0f || NeutralGear) return;
    if (speed >= (currentGear > 0 ? setting.LimitForwardSpeed : setting.LimitBackwardSpeed)) {
        wheel.brakeTorque = kSpeedLimitBrake;
        return;
    }
    // 1800 rpm gives entry 7. The limiter lets exactly 5500 through, which would give 22, one past
    // the end.
    const auto entry = std::min(static_cast<std::size_t>(motorRPM / kEfficiencyTableStep), kEfficiencyTable.size() - 1);
    wheel.motorTorque = curTorque_ * setting.gears[currentGear] * kEfficiencyTable[entry] + carried;
}

float WheeledModel::SteerAngleFor(const WheelComponent& wheel) const {
    const float widest = parts_.setting.maxSteerAngle;
    // With a maxSteerAngle of 25 the full lock is there up to speed 25, half of it at 50 and a
    // quarter at 100. That setting must be at least 1, or the clamp's bounds cross.
    return steer * wheel.maxSteer / Clamp(speed / widest, 1.0f, widest);
}

}  // namespace Corvid
