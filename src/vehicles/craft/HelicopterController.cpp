#include "vehicles/craft/HelicopterController.h"

#include "core/hub/GameManager.h"
#include "core/projectiles/Blast.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collision.h"
#include "vehicles/craft/Wreck.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

constexpr float kMaxEngineForce = 80.0f;
constexpr float kSpeedUpStep = 0.1f;
constexpr float kSpeedDownStep = 0.12f;
constexpr float kStallForce = 5.0f;
constexpr float kStallPush = 10.0f;  ///< Newtons, whatever its mass.
/// Down takes the engine no lower than this in the air: it sinks at a few metres a second and lands, where below the
/// stall line it would drop like a stone. On the ground Down idles it all the way.
constexpr float kLeastFlyingForce = 6.0f;

constexpr float kRotorSpeedPerForce = 40.0f;
constexpr float kForcePerPitch = 40.0f;
constexpr float kHighestPitch = 1.2f;

constexpr float kFatalSpeedSquared = 300.0f;
constexpr float kShakeDistance = 25.0f;
constexpr float kWreckForce = 15000.0f;

/// One step of an axis of the stick, which returns to the middle when nothing pushes it.
float MoveStick(float value, float push) {
    return push == 0.0f ? MoveTowards(value, 0.0f, Time::kStep) : Clamp(value + push * Time::kStep, -1.0f, 1.0f);
}

}  // namespace

void HelicopterController::OnStart() {
    IsOnGround = true;
    mHealth = health;
}

void HelicopterController::SetEngineForce(float value) {
    MainRotorController->SetRotarSpeed(value * kRotorSpeedPerForce);
    SubRotorController->SetRotarSpeed(value * kRotorSpeedPerForce);
    HelicopterSound->pitch = Clamp(value / kForcePerPitch, 0.0f, kHighestPitch);
    engineForce_ = value;
}

void HelicopterController::AddController() {
    DriveVehicle->KeyPressed.Add(this, &HelicopterController::OnKeyPressed);
    HelicopterSound->Play();
}

void HelicopterController::RemoveController() {
    if (DriveVehicle) DriveVehicle->KeyPressed.Remove(this, &HelicopterController::OnKeyPressed);
    HelicopterSound->Stop();
    DriveVehicle = nullptr;
}

void HelicopterController::OnKeyPressed(std::span<const PressedKeyCode> keys) {
    using enum PressedKeyCode;
    Vec2 push;
    for (const PressedKeyCode key : keys) {
        if (key == SpeedUpPressed) SetEngineForce(std::min(engineForce_ + kSpeedUpStep, kMaxEngineForce));
        if (key == SpeedDownPressed) SetEngineForce(std::max(engineForce_ - kSpeedDownStep, LeastForceByDown()));
        if (IsOnGround) continue;
        if (key == ForwardPressed || key == BackPressed) push.y = key == ForwardPressed ? 1.0f : -1.0f;
        if (key == LeftPressed || key == RightPressed) push.x = key == RightPressed ? 1.0f : -1.0f;
        if (key == TurnLeftPressed) Yaw(std::abs(hMove.y) - turnForcePercent);
        if (key == TurnRightPressed) Yaw(turnForcePercent - std::abs(hMove.y));
    }
    hMove = {MoveStick(hMove.x, push.x), MoveStick(hMove.y, push.y)};
}

float HelicopterController::LeastForceByDown() const {
    return IsOnGround ? 0.0f : std::min(engineForce_, kLeastFlyingForce);
}

void HelicopterController::OnStep() {
    if (!DriveVehicle) return;
    Lift();
    Move();
    Tilt();
}

void HelicopterController::Lift() {
    Body& body = *HelicopterModel;
    const float lift = engineForce_ * (1.0f - Clamp01(body.Self().Position().y / EffectiveHeight));
    const bool stalled = engineForce_ <= kStallForce && !IsOnGround;
    body.SetDrag(stalled ? 0.0f : 1.0f);
    body.AddForce(body.Self().Up() * (stalled ? -kStallPush : lift * body.Mass()));
}

void HelicopterController::Move() {
    const float banked = Lerp(hMove.x, hMove.x * (turnTiltForcePercent - std::abs(hMove.y)), hMove.y);
    hTurn_ = Lerp(hTurn_, TurnForce * banked, Time::kStep * TurnForce);
    Yaw(hTurn_);
    Body& body = *HelicopterModel;
    body.AddForce(body.Self().Forward() * std::max(0.0f, hMove.y * ForwardForce * body.Mass()));
}

void HelicopterController::Yaw(float torque) const {
    HelicopterModel->AddTorque(HelicopterModel->Self().Up() * (torque * HelicopterModel->Mass()));
}

void HelicopterController::Tilt() {
    hTilt_ = Lerp(hTilt_, Scale(hMove, {TurnTiltForce, ForwardTiltForce}), Time::kStep);
    Body& body = *HelicopterModel;
    Object& model = body.Self();
    model.SetLocalRotation(Quat::Euler(hTilt_.y, model.LocalEuler().y, -hTilt_.x));
    // The pitch and roll are set here, so a spin about them that the skids' contacts leave in the body does nothing
    // but twist the heading each time they are set again: a helicopter standing with its engine running turned round.
    const Vec3 up = model.Up();
    body.SetAngularVelocity(up * Dot(body.AngularVelocity(), up));
}

void HelicopterController::OnCollisionEnter(const Collision& collision) {
    if (collision.relativeVelocity.LengthSquared() > kFatalSpeedSquared) DestroyVehicle();
}

void HelicopterController::HitVehicle(float damage) {
    mHealth -= damage;
    if (mHealth <= health / 3.0f && smokeParticle) smokeParticle->SetActive(true);
    if (mHealth <= 0.0f) DestroyVehicle();
}

void HelicopterController::DestroyVehicle() {
    if (std::exchange(dead, true)) return;
    if (SquaredDistanceToPlayer(Self().Position()) < Square(kShakeDistance)) ShakeCamera(kHeavyShake);
    if (DriveVehicle) {
        RemoveController();
        KillDriver(*sitPoint);
    }
    LeaveWreck(Self(), destrBody, smokeParticle.Get(), kWreckForce);
}

}  // namespace Corvid
