#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "vehicles/car/CarPhysics.h"

namespace Corvid {
namespace {

// The tyres let go gently, and the rear ones last, so that a car taken too fast runs wide instead of spinning.
constexpr FrictionCurve kForwardTyre{.extremumSlip = 0.15f, .asymptoteSlip = 0.7f, .asymptoteValue = 0.8f};
constexpr FrictionCurve kSidewaysTyre{.extremumSlip = 0.12f, .asymptoteSlip = 0.6f, .asymptoteValue = 0.85f};
constexpr float kRearGrip = 1.15f;

constexpr float kFrontBrakeShare = 0.66f;
constexpr float kEngineBraking = 0.09f;  ///< Of the full brake, with the throttle shut.
constexpr float kHandbrake = 1.5f;       ///< The car's weights that it could hold: enough to lock both wheels.
constexpr float kHandbrakeGrip = 0.6f;   ///< What is left to the rear tyres under it.
constexpr float kBoost = 1.35f;
constexpr float kAirShare = 0.5f;  ///< Of the power, taken by the air at the top speed.

constexpr float kSteerReserve = 3.0f;  ///< Degrees beyond the angle that a perfect tyre would need.

// The aids. Angles are degrees.
constexpr float kLeastSlideSpeed = 3.0f;
constexpr float kHarmlessSlide = 5.0f;
constexpr float kWideSlide = 30.0f;
constexpr float kCounterSteer = 0.6f;  ///< Of the slide.
constexpr float kHelperGrip = 1.25f;
constexpr float kStraightening = 0.12f;  ///< Radians a second squared for each degree of slide.
constexpr float kYawDamping = 3.0f;      ///< Per second.
constexpr float kGripInHand = 0.95f;
constexpr float kGripWhileTurning = 0.55f;

bool IsFront(int wheel) {
    return wheel < 2;
}

/// Never quite nothing, so that a wheel in the air still spins up.
float LoadOf(const WheelCollider& wheel) {
    return 1.0f + (wheel.IsGrounded() ? wheel.GroundHit()->load : 0.0f);
}

/// The most torque that the tyre takes without letting go.
float SpareTorque(const WheelCollider& wheel) {
    const auto& hit = wheel.GroundHit();
    if (!hit) return 0.0f;
    const float turning = std::abs(hit->sidewaysSlip) / wheel.sidewaysFriction.extremumSlip;
    return Lerp(kGripInHand, kGripWhileTurning, turning) * wheel.forwardFriction.stiffness * hit->load * wheel.radius;
}

/// What is left of `angle` beyond `allowance` either way.
float Beyond(float angle, float allowance) {
    return angle - Clamp(angle, -allowance, allowance);
}

}  // namespace

void CarPhysics::SetUpWheels() {
    for (const Wheel& wheel : wheels) {
        wheel.collider->forwardFriction = kForwardTyre;
        wheel.collider->sidewaysFriction = kSidewaysTyre;
        wheel.collider->forwardFriction.stiffness = wheel.collider->sidewaysFriction.stiffness = tuning.grip;
    }
}

bool CarPhysics::IsDriven(int wheel) const {
    return tuning.drive != (IsFront(wheel) ? CarTuning::Drive::Rear : CarTuning::Drive::Front);
}

float CarPhysics::TreadSpeed() const {
    float fastest = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const WheelCollider& wheel = *wheels[i].collider;
        if (IsDriven(i)) fastest = std::max(fastest, std::abs(wheel.Rpm()) * kPi / 30.0f * wheel.radius);
    }
    return fastest;
}

float CarPhysics::SlideAngle() const {
    if (velocity_.z < kLeastSlideSpeed) return 0.0f;
    // Taken at the rear axle, which follows its nose however tight the turn.
    const float yawRate = Dot(body_->AngularVelocity(), Self().Up());
    return YawOf(velocity_ - kRight * (yawRate * 0.5f * wheelbase_));
}

void CarPhysics::Steer() {
    // Full input asks for the tightest turn that the tyres can hold at this speed.
    const float tightest = std::atan2(wheelbase_ * tuning.grip * Physics::kGravity, Square(velocity_.z)) * kRadToDeg;
    float angle = steering_ * std::min(tuning.lock, tightest + kSteerReserve);
    if (aids.steeringHelper) angle += kCounterSteer * Beyond(SlideAngle(), kHarmlessSlide);
    wheels[0].collider->steerAngle = wheels[1].collider->steerAngle = Clamp(angle, -tuning.lock, tuning.lock);
}

float CarPhysics::BrakeTorque(int index) const {
    const WheelCollider& wheel = *wheels[index].collider;
    const float weight = body_->Mass() * Physics::kGravity * wheel.radius;
    const float pedal = std::max(brake_, throttle_ == 0.0f ? kEngineBraking : 0.0f);
    float torque =
        pedal * tuning.braking * weight * 0.5f * (IsFront(index) ? kFrontBrakeShare : 1.0f - kFrontBrakeShare);
    if (aids.antiLock && wheel.IsGrounded() && std::abs(velocity_.z) > kLeastSlideSpeed) {
        torque = std::min(torque, SpareTorque(wheel));
    }
    return IsFront(index) ? torque : torque + handbrakeInput * kHandbrake * weight * 0.5f;
}

void CarPhysics::DriveWheels() {
    // The differentials send the torque to the wheels that carry the weight.
    float drivenLoad = 0.0f;
    for (int i = 0; i < 4; ++i) drivenLoad += IsDriven(i) ? LoadOf(*wheels[i].collider) : 0.0f;
    const float push = throttle_ * fuelInput * (1.0f - clutchInput) * (boosting_ ? kBoost : 1.0f);
    const float pull = push * powertrain_.Pull(tuning, TreadSpeed());
    for (int i = 0; i < 4; ++i) {
        WheelCollider& wheel = *wheels[i].collider;
        const bool held = !IsFront(i) && handbrakeInput > 0.0f;
        float torque = IsDriven(i) && !held ? pull * LoadOf(wheel) / drivenLoad * wheel.radius : 0.0f;
        if (aids.tractionControl) torque = std::min(torque, SpareTorque(wheel));
        wheel.motorTorque = torque * direction;
        wheel.brakeTorque = BrakeTorque(i);
    }

    const float topSpeed = tuning.topSpeed / kKmhPerMetreASecond;
    const float airDrag = kAirShare * 1000.0f * tuning.power / (topSpeed * Square(topSpeed));
    if (speed > kLeastSlideSpeed) body_->AddForce(body_->Velocity() * (-airDrag * velocity_.Length()));
}

void CarPhysics::Steady() {
    const float slide = SlideAngle();
    const float help = aids.tractionHelper ? Lerp(1.0f, kHelperGrip, std::abs(slide) / kWideSlide) : 1.0f;
    for (const int rear : {2, 3}) {
        WheelCollider& wheel = *wheels[rear].collider;
        wheel.sidewaysFriction.stiffness = tuning.grip * Lerp(kRearGrip * help, kHandbrakeGrip, handbrakeInput);
        wheel.forwardFriction.stiffness = tuning.grip * Lerp(kRearGrip, kHandbrakeGrip, handbrakeInput);
    }

    // Under the handbrake the tail may swing wide before it is caught.
    const float excess = Beyond(slide, Lerp(kHarmlessSlide, kWideSlide, handbrakeInput));
    if (!aids.stabilityControl || excess == 0.0f || !wheels[0].collider->IsGrounded()) return;
    const float yawRate = Dot(body_->AngularVelocity(), Self().Up());
    const float widening = yawRate * excess < 0.0f ? yawRate : 0.0f;
    const float yawInertia = body_->Mass() * Square(0.5f * wheelbase_);
    body_->AddTorque(Self().Up() * (yawInertia * (kStraightening * excess - kYawDamping * widening)));
}

}  // namespace Corvid
