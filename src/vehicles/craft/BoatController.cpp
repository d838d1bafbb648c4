/*
 * Sails the boat by writing its transform in each frame under control: height and attitude first,
 * then heading, then the step across the water. The ride cycles through four states as deltaSpeed
 * changes, and t1_ times both the blends between them and the wiggles within them. The throttle
 * sets a wanted direction and a speed, and velocity_ follows that direction with a lag. Collisions
 * and shoals both end in a bounce that overwrites all three.
 */
#include "vehicles/craft/BoatController.h"

#include "core/hub/Layer.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "vehicles/craft/CraftControls.h"

namespace Corvid {
namespace {

// Metres a second.
constexpr float kRestSpeed = 1.0f;
constexpr float kUnderWay = 1.1f;
constexpr float kOffThePlane = 1.3f;

constexpr float kAcceleration = 2.5f;
constexpr float kAsternAcceleration = 1.0f;
constexpr float kCoastResponse = 1.5f;
constexpr float kSlowShare = 1.0f / 3.0f;  ///< Of the top speed: astern, and after a bump.

constexpr float kPlaningHeight = 0.4f;
constexpr float kPlaningLift = 5.0f;
constexpr float kRestPitch = -3.0f;
constexpr float kPlaningPitch = -9.0f;

// Metres.
constexpr float kDraught = 0.4f;
constexpr float kSoundingHeight = 1.5f;  ///< Under any bridge.

constexpr float kIdleSoundPitch = 0.6f;
constexpr float kSoundPitchSpan = 0.7f;

bool Held(const char* button, const char* key) {
    return Input::Held(button) || Input::Held(key);
}

/// A roll too small to see is pushed out by `push`.
float Visible(float roll, float push) {
    // With a push of 1, a roll of 0.4 becomes 1.4 and one of -0.4 becomes -1.4, while 1.2 stays as
    // it is.
    return std::abs(roll) < 1.0f ? roll + Sign(roll) * push : roll;
}

}  // namespace

void BoatController::OnCreate() {
    rb_ = Self().Need<Body>();
    source_ = Self().Need<AudioSource>();
}

void BoatController::OnStart() {
    DrawWiggle();
}

void BoatController::StartBoat() {
    rb_->SetKinematic(false);
    canControl = true;
    if (spray) spray->Play();
    source_->Play();
}

void BoatController::ResetBoat() {
    Self().SetRotation(Self().Rotation().Levelled());
    rb_->SetKinematic(true);
    canControl = false;
    if (spray) spray->Stop();
    source_->Stop();

    // Otherwise it would shoot off at its old speed when it is next boarded.
    deltaSpeed = kRestSpeed;
    speedVector_ = velocity_ = kZero;
    steer_ = 0.0f;
}

void BoatController::OnFrame() {
    if (!canControl) return;
    lastPos_ = Self().Position();
    // This gives 1.3 at the top speed and less than 0.6 astern. The check avoids a division by
    // zero.
    if (maxDeltaSpeed != 0.0f) source_->pitch = deltaSpeed / maxDeltaSpeed * kSoundPitchSpan + kIdleSoundPitch;
    Ride();
    Steer();
    Run();
}

void BoatController::Ride() {
    switch (state) {
        case BoatState::Idle:
            Bob(idleLiftSpeed, idleLift, 0.0f, 1.0f);
            if (deltaSpeed > kUnderWay) BeginBlend(BoatState::Up);
            break;
        case BoatState::Up: BlendBow(-angleUp, kPlaningHeight, BoatState::Run); break;
        case BoatState::Run:
            Bob(liftSpeed, forwardLiftCurve, kPlaningHeight, kPlaningLift * deltaSpeed / maxDeltaSpeed);
            if (deltaSpeed < kOffThePlane) BeginBlend(BoatState::Down);
            break;
        case BoatState::Down: BlendBow(kRestPitch, 0.0f, BoatState::Idle); break;
    }
}

void BoatController::BeginBlend(BoatState next) {
    state = next;
    t1_ = t2_ = 0.0f;
    offsetAngles_ = Self().Euler();
    offsetHeight_ = Self().Position().y;
}

// The yaw is read afresh in each frame, so the boat can still be steered during the blend, which
// lasts a second. It leaves t1_ above 1, which makes the next Bob draw a wiggle from the attitude
// reached here.
void BoatController::BlendBow(float pitch, float height, BoatState next) {
    t1_ += Time::Delta();
    Self().Place(Self().Position().WithY(Lerp(offsetHeight_, waterLevel + height, t1_)),
                 Lerp(Heading(offsetAngles_), Heading(kRight * pitch), t1_));
    if (t1_ > 1.0f) state = next;
}

void BoatController::Bob(float rate, const Curve& lift, float base, float scale) {
    t2_ += Time::Delta() * rate;
    if (t2_ > 1.0f) t2_ = 0.0f;
    Self().SetPosition(Self().Position().WithY(waterLevel + base + lift(t2_) * scale));
    t1_ > 1.0f ? DrawWiggle() : ApplyWiggle();
}

void BoatController::DrawWiggle() {
    // A source of its own: seeding the shared one would make the whole city repeat its draws.
    Rng rng(Id() + static_cast<std::uint32_t>(Time::RealNow()));
    // Under way the pitch alternates between -10 and -8 degrees; at rest it swings to either side
    // of -3. Negative pitch lifts the bow.
    const float nod = change_ ? -1.0f : 1.0f;
    if (state == BoatState::Run) {
        wiggleAngles_ = {kPlaningPitch + nod, 0.0f, Visible(rng.Range(-2.0f, 1.0f), 1.0f)};
    } else {
        wiggleAngles_ = {kRestPitch + nod * Random().Range(1.5f, 2.0f), 0.0f, Visible(rng.Range(-3.0f, 3.0f), 1.5f)};
    }
    change_ = !change_;
    offsetAngles_ = Self().Euler();
    t1_ = 0.0f;
}

void BoatController::ApplyWiggle() {
    t1_ += Time::Delta() * wiggleSpeed;
    Self().SetRotation(Lerp(Heading(offsetAngles_), Heading(wiggleAngles_), idleWiggleUpCurve(t1_)));
}

void BoatController::Steer() {
    const float delta = Time::Delta();
    const float side = Held(Controls::kCraftLeft, "a") ? -1.0f : (Held(Controls::kCraftRight, "d") ? 1.0f : 0.0f);
    // In effect steer_ is a turning rate: the next line turns by a share of it in each frame, so a
    // full 50 degrees with speedRotate at 1 gives about 50 degrees a second.
    steer_ = Lerp(steer_, side * maxSteer, delta * (side != 0.0f ? speedSteer : speedRotStop));
    Self().SetRotation(Lerp(Self().Rotation(), Quat::Yaw(steer_) * Self().Rotation(), delta * speedRotate));
}

void BoatController::Run() {
    // The throttle misses one frame after a collision, so that a held button does not bend the
    // bounce at once.
    if (!std::exchange(col_, false)) WorkThrottle();
    velocity_ = Lerp(velocity_, speedVector_, Time::Delta());
    KeepOffTheShore();
    // The direction comes from velocity_, at most about one unit long, and deltaSpeed caps the
    // step: at 22 in a frame of 0.02 seconds it is cut to 0.44 metres. When coasting, velocity_
    // fades to nothing, so the boat stops although deltaSpeed settles at 1.
    Self().SetPosition(Self().Position() + ClampLength(velocity_, Time::Delta() * std::abs(deltaSpeed)));
}

/// A gentle beach only pushes the hull upwards, and its height is set anew in every frame: it would plough on under the
/// sand.
void BoatController::KeepOffTheShore() {
    const Vec3 above = Self().Position().WithY(waterLevel + kSoundingHeight);
    const auto shoal = Physics::Raycast(above, -kUp, kSoundingHeight + kDraught, MaskOf(Layer::kScenery));
    // Ground 0.3 metres under the water line is within the ray's reach, but ground a metre down is
    // not. The dot product lets a boat that is already heading off the slope go on.
    if (shoal && Dot(shoal->normal.Flat(), velocity_) < 0.0f) BounceOff(shoal->normal);
}

void BoatController::BounceOff(Vec3 away) {
    // Both vectors are set, since smoothing would carry the hull on into the obstacle for a while.
    speedVector_ = velocity_ = away.Flat().Normalized();
    deltaSpeed = maxDeltaSpeed * kSlowShare;
}

void BoatController::WorkThrottle() {
    const float delta = Time::Delta();
    const Vec3 ahead = Self().Forward().Flat();
    // The two flags lock out the opposite direction until the boat has coasted below 1.1. Until
    // then, holding astern after going ahead slows it no faster than letting go does.
    if (Held(Controls::kCraftUp, "w") && !swapVelocityS_) {
        swapVelocityW_ = true;
        speedVector_ = (speedVector_ + ahead).Normalized();
        if (deltaSpeed < maxDeltaSpeed) deltaSpeed += delta * kAcceleration;
    } else if (Held(Controls::kCraftDown, "s") && !swapVelocityW_) {
        swapVelocityS_ = true;
        speedVector_ = (speedVector_ - ahead).Normalized();
        if (deltaSpeed > -maxDeltaSpeed * kSlowShare) deltaSpeed -= delta * kAsternAcceleration;
    } else {
        speedVector_ = Lerp(speedVector_, kZero, delta * kCoastResponse);
        deltaSpeed = Lerp(deltaSpeed, kRestSpeed, delta * kCoastResponse);
        if (std::abs(deltaSpeed) < kUnderWay) swapVelocityW_ = swapVelocityS_ = false;
    }
}

void BoatController::OnCollisionEnter(const Collision& collision) {
    if (!canControl) return;
    col_ = true;
    const Vec3 point = collision.points.front().point;
    BounceOff(Self().Position() - point + (lastPos_ - point).Normalized() + collision.impulse);
    // The transform does the moving, so any speed that the contact gave the body would be added to
    // it.
    rb_->SetVelocity(kZero);
}

void BoatController::OnCollisionExit(const Collision&) {
    if (canControl) rb_->SetVelocity(kZero);
}

}  // namespace Corvid
