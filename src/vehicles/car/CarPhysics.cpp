/*
 * Drives one car in fixed steps, for the player, a traffic brain or nobody. `canControl` and
 * `externalControl` say who drives, and both kinds of driver fill the same input fields. Each step
 * measures the velocity, reads the player if he has control, and settles throttle, brake and
 * steering from those fields before the powertrain and the wheels use them. The order matters,
 * because reading the pedals needs the fresh velocity and the powertrain needs the settled
 * throttle. Starting the engine and braking briefly run as named routines, so that a later call
 * can cancel them.
 */
#include "vehicles/car/CarPhysics.h"

#include "platform/physics/Body.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/PlayerPedals.h"

namespace Corvid {
namespace {

constexpr std::string_view kShortBrake = "ShortBrakeCoroutine";
constexpr std::string_view kStartEngine = "StartEngine";
constexpr float kShortBrakeTime = 1.0f;
constexpr float kStartDelay = 0.25f;

// Metres a second.
constexpr float kCrawl = 1.0f;  ///< Below it the gearbox may change direction, and an idle car holds itself.
constexpr float kPlayerReverseSpeed = 11.0f;
constexpr float kTrafficReverseSpeed = 4.0f;

// Shares of full lock a second. Keys are all or nothing, so the wheel takes a moment to follow them.
constexpr float kSteerRate = 4.0f;
constexpr float kCentringRate = 8.0f;

}  // namespace

void CarPhysics::OnCreate() {
    body_ = Self().Need<Body>();
    vehicle_ = Self().Get<AIVehicle>();
    body_->SetCentreOfMass(centreOfMass->LocalPosition());
    // Wheels 0 and 2 must be on different axles, front first: at z 1.3 and -1.3 they give 2.6.
    wheelbase_ = wheels[0].collider->Self().LocalPosition().z - wheels[2].collider->Self().LocalPosition().z;
    SetUpWheels();
}

void CarPhysics::OnDisable() {
    // Another car may already have become the active one, so only its own entry is cleared.
    if (activePlayerVehicle == this) activePlayerVehicle = nullptr;
    canControl = false;
    powertrain_ = {};
    speed = steering_ = throttle_ = 0.0f;
}

void CarPhysics::SetCanControl(bool on) {
    // A short brake must not hand back a car that he has left meanwhile.
    StopRoutines(kShortBrake);
    canControl = on;
    // Taking control ends the brain's. Giving it up does not bring the brain back; that takes
    // AIInit.
    if (on) externalControl = false;
}

void CarPhysics::SetEngine(bool on) {
    // Cancels a pending start, so switching off within the delay stays off, and switching on twice
    // does not run two starts.
    StopRoutines(kStartEngine);
    if (on && !engineRunning) Start(StartEngine(), kStartEngine);
    if (on) return;
    fuelInput = 0.0f;
    engineRunning = false;
}

Routine CarPhysics::StartEngine() {
    co_await GameSeconds(kStartDelay);
    fuelInput = 1.0f;
    engineRunning = true;
}

void CarPhysics::LongBrake() {
    // No brake is set here: with neither player nor brain driving, WorkPedals holds the car at
    // full brake until control returns.
    SetCanControl(false);
}

void CarPhysics::ShortBrake() {
    // Without the check, a car that the player does not control would be handed to him when the
    // second is up.
    if (canControl) Start(ShortBrakeCoroutine(), kShortBrake);
}

Routine CarPhysics::ShortBrakeCoroutine() {
    canControl = false;
    co_await GameSeconds(kShortBrakeTime);
    canControl = true;
}

void CarPhysics::AIInit() {
    externalControl = true;
    engineRunning = true;
    fuelInput = 1.0f;
    clutchInput = 0.0f;
    handbrakeInput = 0.0f;
}

void CarPhysics::AIStop() {
    externalControl = false;
    SetEngine(false);
    gasInput = 0.0f;
}

void CarPhysics::SSSInit(bool player) {
    aids = {player, player, player, player, player};
}

void CarPhysics::OnStep() {
    // In the car's own axes z is forwards, so its sign tells rolling ahead from rolling back.
    velocity_ = Self().Rotation().Inverse() * body_->Velocity();
    speed = velocity_.Length() * kKmhPerMetreASecond;
    // Only ReadPlayer sets it, so the boost lapses as soon as control is lost.
    boosting_ = false;
    if (canControl) ReadPlayer();
    WorkPedals();
    powertrain_.Step(tuning, direction < 0, throttle_, std::abs(velocity_.z), TreadSpeed());
    changingGear = powertrain_.IsChangingGear();
    Steer();
    DriveWheels();
    Steady();
    FeedDashboard();
}

void CarPhysics::ReadPlayer() {
    const PlayerPedals pedals = PlayerPedals::Read();
    const float pedal = Clamp(pedals.accel, -1.0f, 1.0f);
    // The pedal against the way that it rolls is the brake, until the car has all but stopped.
    if (pedal != 0.0f && velocity_.z * Sign(pedal) > -kCrawl) direction = pedal > 0.0f ? 1 : -1;
    // These are the pedal's two halves, not yet throttle and brake. With the pedal at -1 and the
    // car rolling forwards at 10 m/s, `direction` stays 1 and `brakeInput` brakes; at 0.5 m/s it
    // turns to -1 and the same input becomes the throttle.
    gasInput = std::max(pedal, 0.0f);
    brakeInput = std::max(-pedal, 0.0f);
    handbrakeInput = pedals.brake ? 1.0f : 0.0f;
    boosting_ = pedals.shift;

    const float wanted = Clamp(pedals.steer, -1.0f, 1.0f);
    // True while the wheel has to move back towards the middle: from 0.5 to 0 gives -0.5 * 0.5.
    // Full lock unwinds in 1/8 s but takes 1/4 s to build up.
    const bool centring = (wanted - steering_) * steering_ < 0.0f;
    steerInput = MoveTowards(steering_, wanted, (centring ? kCentringRate : kSteerRate) * Time::kStep) * direction;
}

void CarPhysics::WorkPedals() {
    // A car without an AIVehicle needs only `externalControl`; with one, that must be active too.
    const bool brainDrives = externalControl && (!vehicle_ || vehicle_->AIActive);
    if (!canControl && !brainDrives) {
        throttle_ = handbrakeInput = 0.0f;
        brake_ = 1.0f;
        steering_ = MoveTowards(steering_, 0.0f, kSteerRate * Time::kStep);
        return;
    }
    // Undoes the factor that ReadPlayer put in, as 1 or -1 squared is 1. A brain's steering is
    // mirrored in reverse.
    steering_ = Clamp(steerInput * direction, -1.0f, 1.0f);
    throttle_ = Clamp01(direction > 0 ? gasInput : brakeInput);
    brake_ = Clamp01(direction > 0 ? brakeInput : gasInput);
    // Throttle against the way the car rolls acts as brake: in forward gear, rolling back at 3
    // m/s, full throttle becomes full brake.
    if (!engineRunning || velocity_.z * direction < -kCrawl) {
        brake_ = std::max(brake_, throttle_);
        throttle_ = 0.0f;
    }
    if (throttle_ == 0.0f && velocity_.Length() < kCrawl) brake_ = 1.0f;
    // Backwards `velocity_.z` is negative, so the throttle fades out over the last metre a second:
    // the player has half left at -10.5 and none at -11.
    if (direction < 0) throttle_ *= Clamp01((canControl ? kPlayerReverseSpeed : kTrafficReverseSpeed) + velocity_.z);
}

void CarPhysics::FeedDashboard() const {
    if (!vehicle_) return;
    vehicle_->vehicleSpeed = speed;
    vehicle_->automaticGear = true;
    vehicle_->currentGear = powertrain_.Gear();
    // A stopped engine reads 0, whatever revs the powertrain holds.
    vehicle_->motorRPM = engineRunning ? powertrain_.Rpm() : 0.0f;
}

}  // namespace Corvid
