/*
 * Moves, aims, damages and wrecks one tank, whether the player or an enemy crews it. Move
 * overwrites the body's velocity in each call, so it also supplies the fall and, after a roll, the
 * righting. Aim works from stick input and AimTarget from a target, and both end in local
 * rotations of the same turret and gun. Damage runs through HitVehicle into DestroyVehicle, which
 * acts once, kills the driver and leaves the wreck.
 */
#include "vehicles/craft/Tank.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/projectiles/WeaponLauncher.h"
#include "core/weapons/VehicleHit.h"
#include "missions/battles/AITank.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "population/gangs/AITankScene.h"
#include "vehicles/craft/Wreck.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

constexpr float kRightingLift = 0.5f;
constexpr float kGroundRay = 1.5f;  ///< Metres down, from one above its origin.
constexpr float kFallAcceleration = 8.0f;
constexpr float kFastestFall = 10.0f;
constexpr float kPitchAtFullSpeed = 1.6f;

constexpr float kOnTarget = 0.995f;
constexpr float kSmokeShare = 5.0f;
constexpr float kWreckForce = 50000.0f;

constexpr float kCrushSpeed = 1.0f;
constexpr float kVehicleCrush = 99999.0f;
constexpr float kPersonCrush = 999.0f;

}  // namespace

void Tank::OnCreate() {
    audioSource = Self().Get<AudioSource>();
    tankModel_ = Self().Need<Body>();
}

void Tank::OnStart() {
    // InitHP writes both health fields, so a value given before this runs survives it.
    mHealth = health;
    if (Turret) turrentEulerAngle_ = Turret->LocalEuler();
    if (MainGun) maingunEulerAngle_ = MainGun->LocalEuler();
}

void Tank::OnFrame() {
    if (inWater && DriveVehicle && Turret->Position().y < GameManager::instance->waterLevel) DriveVehicle->FastOut();
}

bool Tank::Player() const {
    return Self().Get<AITank>() || Self().Get<AITankScene>();
}

void Tank::FireWeapon(float d) {
    StatesManager& player = PlayerStates();
    player.shootEvent(player, &Self(), true, false);
    if (CurrentWeapon < std::ssize(WeaponLists)) WeaponLists[CurrentWeapon]->Shoot(d, Player());
}

void Tank::SwitchWeapon() {
    if (++CurrentWeapon >= std::ssize(WeaponLists)) CurrentWeapon = 0;
    for (int i = 0; i < std::ssize(WeaponLists); ++i) WeaponLists[i]->OnActive = i == CurrentWeapon;
}

void Tank::Move(Vec2 moveVector) {
    // The y of the up axis is the cosine of the tilt, so 0.7 is passed at about 46 degrees.
    if (Self().Up().y < FlipRatio) return RightItself();
    const float delta = Time::Delta();
    // Refilled in each upright call, so only an unbroken three seconds on its side or roof gets
    // the tank righted.
    flipTimer_ = kRightingTime;
    Self().Turn(Quat::Yaw(moveVector.y * TurnSpeed * delta));
    // Closes a share of the gap equal to the step time: with steps of 0.02 s, full throttle from
    // rest gives 0.02, then 0.0396.
    currentSpeed_ = Lerp(currentSpeed_, moveVector.x, delta);
    tankModel_->SetVelocity(Self().Forward() * (currentSpeed_ * TankSpeed * delta) + Fall());

    if (!audioSource) return;
    audioSource->pitch = Lerp(1.0f, kPitchAtFullSpeed, std::abs(currentSpeed_));
    audioSource->spatialBlend = 1.0f;
}

void Tank::RightItself() {
    if (flipTimer_ > 0.0f) {
        flipTimer_ -= Time::Delta();
        return;
    }
    Self().Place(Self().Position() + kUp * kRightingLift, Self().Rotation().Levelled());
    flipTimer_ = kRightingTime;
}

Vec3 Tank::Fall() {
    if (!checkGround) return kZero;
    // The ray starts a metre above the origin, so it finds ground down to half a metre below it.
    const bool grounded =
        Physics::Raycast(Self().Position() + kUp, -kUp, kGroundRay, MaskOf(Layer::kScenery)).has_value();
    fallSpeed_ = grounded ? 0.0f : std::min(fallSpeed_ + kFallAcceleration * Time::Delta(), kFastestFall);
    return -kUp * fallSpeed_;
}

void Tank::Aim(Vec2 aimVector) {
    const Vec2 turn = aimVector * (TurretSpeed * Time::Delta());
    const float yaw = Turret->LocalEuler().y + turn.x;
    // With the up axis as base, yaw goes into y while x and z keep their authored angles.
    Turret->SetLocalRotation(Quat::Euler(TurretBaseAxis * yaw + Scale(kOne - TurretBaseAxis, turrentEulerAngle_)));
    // Subtracted here and again below, so the signs cancel: an upward turn of 2 takes rotationX_
    // from 0 to -2 and adds 2 to the gun's authored pitch.
    rotationX_ = Clamp(rotationX_ - turn.y, MaingunMinTurnX, MaingunMaxTurnX);
    MainGun->SetLocalRotation(Quat::Euler(maingunEulerAngle_ - MainGunBaseAxis * rotationX_));
}

bool Tank::AimTarget(const Object& target, float AITurretSpeed) {
    const float blend = Time::Delta() * AITurretSpeed;
    Turret->SetRotation(Lerp(Turret->Rotation(), Quat::Look(target.Position() - Turret->Position()), blend));
    Turret->SetLocalRotation(Quat::Yaw(Turret->LocalEuler().y));

    // Looks from the target to the gun, because the gun's forward axis points to the rear.
    const Quat wanted = Quat::Look(MainGun->Position() - target.Position());
    MainGun->SetRotation(Lerp(MainGun->Rotation(), wanted, blend));
    // Euler angles may read 350 for -10, which would clamp to the maximum without CheckAngle.
    const float pitch = Clamp(CheckAngle(MainGun->LocalEuler().x), MaingunMinTurnX, MaingunMaxTurnX);
    MainGun->SetLocalRotation(Quat::Euler(pitch, 0.0f, 0.0f));
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot is
    // the cosine of half the angle between them, so 0.995 allows about 11 degrees.
    return std::abs(Dot(wanted, MainGun->Rotation())) > kOnTarget;
}

void Tank::HitVehicle(float damage) {
    if (auto* aiTank = Self().Get<AITank>()) aiTank->alert = true;
    if (auto* worldTank = Self().Get<AITankScene>()) worldTank->Hit();
    mHealth -= damage;
    if (mHealth <= health / kSmokeShare && smokeParticle) smokeParticle->SetActive(true);
    if (mHealth <= 0.0f) DestroyVehicle();
}

void Tank::DestroyVehicle() {
    if (std::exchange(dead, true)) return;
    // Must precede LeaveWreck, which destroys the tank with whatever is still parented to it.
    if (DriveVehicle) KillDriver(*sitPoint);
    LeaveWreck(Self(), destrBody, smokeParticle.Get(), kWreckForce);
    if (auto* worldTank = Self().Get<AITankScene>()) worldTank->Death();
}

void Tank::OnCollisionEnter(const Collision& collision) {
    if (tankModel_->Velocity().LengthSquared() < Square(kCrushSpeed)) return;
    const Body* body = collision.other.AttachedBody();
    // A collider may sit on a child part, so the body's object is asked first; scenery without a
    // body stands for itself.
    const Object& victim = body ? body->Self() : collision.other.Self();
    if (auto* thing = victim.Get<VehicleHit>())
        thing->HitVehicle(kVehicleCrush, &PlayerStates(), Fraction::Friend, false);

    auto* person = victim.Get<StatesManager>();
    if (!person || person->fraction != Fraction::Enemy) return;
    person->ExplosionHit(kPersonCrush, Fraction::Friend, StatesManager::ExplosFrom::Tank, true);
}

}  // namespace Corvid
