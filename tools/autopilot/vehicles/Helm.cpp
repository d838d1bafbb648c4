#include "autopilot/vehicles/Helm.h"

#include "core/projectiles/WeaponLauncher.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "vehicles/craft/HelicopterController.h"
#include "vehicles/craft/Tank.h"

namespace Corvid {
namespace {

// Keys are all or nothing, so they are let go this many seconds before the turn is done.
constexpr float kWheelLead = 0.22f;
constexpr float kRotorLead = 0.9f;
constexpr float kHeadingSlack = 1.0f;  ///< Degrees.

// Metres a second.
constexpr float kStandstill = 0.8f;
constexpr float kBackingSpeed = 4.0f;
constexpr float kCoastingMargin = 1.0f;
constexpr float kFastestClimb = 7.0f;
constexpr float kFastestSink = 3.5f;

// Seconds.
constexpr float kStuckTime = 1.5f;
constexpr float kBackingTime = 1.6f;

constexpr float kSlideShare = 0.3f;
constexpr float kClimbResponse = 0.7f;  ///< Per second.
constexpr float kGlideTime = 3.0f;      ///< Seconds for which a helicopter carries on after the stick is let go.

constexpr float kSwipeReach = 150.0f;  ///< Over the turret's speed, the input for a degree: too little to overshoot.
constexpr float kFastestSwing = 8.0f;  ///< Degrees of error that are answered in one frame.
constexpr float kAimSlack = 0.8f;      ///< Metres at the target.

float TurnRate(const Object& vehicle) {
    return vehicle.Need<Body>().AngularVelocity().y * kRadToDeg;
}

float ElevationOf(Vec3 direction) {
    return std::atan2(direction.y, direction.Flat().Length()) * kRadToDeg;
}

}  // namespace

float BearingOf(const Object& vehicle, Vec3 point) {
    return DeltaAngle(YawOf(vehicle.Forward()), YawOf(point - vehicle.Position()));
}

float ForwardSpeed(const Object& vehicle) {
    return Dot(vehicle.Need<Body>().Velocity(), vehicle.Forward());
}

void SteerAt(HeldKeys& keys, const Object& vehicle, Vec3 point, bool backwards) {
    const float bearing = DeltaAngle(backwards ? 180.0f : 0.0f, BearingOf(vehicle, point));
    const float turn = bearing - TurnRate(vehicle) * kWheelLead;
    keys.Correct("a", "d", backwards && !vehicle.Get<Tank>() ? -turn : turn, kHeadingSlack);
}

void KeepSpeed(HeldKeys& keys, const Object& vehicle, float speed) {
    const float now = ForwardSpeed(vehicle);
    const float lack = speed - now;
    const bool coast =
        speed == 0.0f ? std::abs(now) < kStandstill : lack * speed < 0.0f && std::abs(lack) < kCoastingMargin;
    keys.Correct("s", "w", coast ? 0.0f : lack, 0.0f);
}

bool Unsticker::BackOff(HeldKeys& keys, const Object& vehicle, Vec3 aim) {
    const bool stuck = std::abs(ForwardSpeed(vehicle)) < kStandstill && backingTime_ <= 0.0f;
    stuckTime_ = stuck ? stuckTime_ + Time::Delta() : 0.0f;
    if (stuckTime_ > kStuckTime) backingTime_ = kBackingTime;
    if (backingTime_ <= 0.0f) return false;

    backingTime_ -= Time::Delta();
    // On wheels, the nose swings away from the side that is steered to.
    keys.Correct("a", "d", BearingOf(vehicle, aim) * (vehicle.Get<Tank>() ? 1.0f : -1.0f), 0.0f);
    KeepSpeed(keys, vehicle, -kBackingSpeed);
    return true;
}

void SailAt(HeldKeys& keys, const Object& boat, Vec3 drift, Vec3 point) {
    // It slides wide, so its bow has to point inside the turn.
    const float slide = drift.Flat() == kZero ? 0.0f : DeltaAngle(YawOf(drift), YawOf(boat.Forward()));
    keys.Correct("a", "d", BearingOf(boat, point) - kSlideShare * Clamp(slide, -45.0f, 45.0f), 2.0f * kHeadingSlack);
    keys.Set("w", true);
}

void FlyAt(HeldKeys& keys, const HelicopterController& helicopter, Vec3 point, bool hover) {
    const Object& self = helicopter.Self();
    const Vec3 velocity = self.Need<Body>().Velocity();
    const Vec3 way = point - self.Position();

    // Its drag is 1, so each metre a second of climb takes a unit of lift beyond its weight.
    const float climb = Clamp(way.y * kClimbResponse, -kFastestSink, kFastestClimb);
    const float liftPerForce = (1.0f - self.Position().y / helicopter.EffectiveHeight) * self.Up().y;
    const float force = (Physics::kGravity + 2.0f * climb - velocity.y) / liftPerForce;
    keys.Correct("left shift", "space", force - helicopter.EngineForce(), 0.1f);

    const float distance = way.Flat().Length();
    const bool overIt = hover && distance < 2.0f;
    const float bearing = overIt ? 0.0f : BearingOf(self, point);
    keys.Correct("q", "e", bearing - TurnRate(self) * kRotorLead, 2.0f * kHeadingSlack);
    const bool steep = way.y > 0.5f * distance + 3.0f;
    const bool gliding = hover && distance < velocity.Flat().Length() * kGlideTime;
    const float turning = std::abs(bearing);
    keys.Set("w", !overIt && !steep && !gliding && (turning < 20.0f || (turning < 45.0f && helicopter.hMove.y < 0.6f)));
}

bool LayGun(Thumbs& thumbs, const Tank& tank, Vec3 point) {
    const Object& muzzle = tank.WeaponLists.at(tank.CurrentWeapon)->Self();
    const Vec3 way = point - tank.MainGun->Position();
    const Vec2 error{DeltaAngle(YawOf(muzzle.Forward()), YawOf(way)), ElevationOf(way) - ElevationOf(muzzle.Forward())};
    thumbs.Swipe(error.Normalized() * (std::min(error.Length(), kFastestSwing) * kSwipeReach / tank.TurretSpeed));
    return ProjectOnPlane(way, muzzle.Forward()).Length() < kAimSlack && Dot(way, muzzle.Forward()) > 0.0f;
}

}  // namespace Corvid
