/*
 * Flies a grenade step by step with the same GrenadePath::Step that draws the aiming arc, and ends
 * the flight in one explosion. Fly arms it, and OnStep moves it until a ray hit, the flight time
 * or nearness to the fuse point sets it off; a collision does so too. Explosion then hurts people
 * by distance and things by a flat amount, throws loose bodies and deactivates the object.
 */
#include "core/projectiles/Bullet.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/hub/ObjectPooler.h"
#include "core/projectiles/Blast.h"
#include "core/weapons/VehicleHit.h"
#include "platform/physics/Physics.h"

namespace Corvid {
namespace {

// Compared with a squared distance, so it stands for about 1.73 metres.
constexpr float kFuseDistanceSquared = 3.0f;
constexpr float kLongestMove = 10.0f;  ///< Metres in a step.
constexpr float kShakeDistance = 20.0f;
constexpr float kDamageToThings = 20.0f;  ///< Times that to a person at the centre.
constexpr float kThrowStrength = 40.0f;
constexpr LayerMask kStoppedBy = MaskOf(Layer::kScenery, Layer::kPeople, Layer::kVehicles);

}  // namespace

// The position is set before FusePoint, which casts from it along the object's forward; the
// rotation must already be right, as it is when BulletPath spawns it.
void Bullet::Fly(Vec3 origin, Vec3 velocity) {
    Self().SetPosition(origin);
    _isFlying = true;
    _velocity = velocity;
    t = 0.0f;
    pos = FusePoint(Self());
}

void Bullet::OnStep() {
    if (!_isFlying) return;
    const Vec3 from = Self().Position();
    Vec3 to = from;
    GrenadePath::Step(to, _velocity, Time::kStep, bullet->gravity);
    // Shortens the move alone and leaves `_velocity` as it was.
    to = MoveTowards(from, to, kLongestMove);

    // A rocket covers more than a wall's thickness in one step.
    const auto hit = Physics::Raycast(from, to - from, Distance(from, to), kStoppedBy);
    Self().Place(hit ? hit->point : to, Quat::Look(_velocity));
    t += Time::kStep;
    if (hit || t > bullet->destroyTime || (pos && DistanceSquared(to, *pos) < kFuseDistanceSquared)) Explosion();
}

void Bullet::Explosion() {
    // A step and a collision can both ask for the explosion, so the first clears the flag and
    // later ones return.
    if (!std::exchange(_isFlying, false)) return;
    const Vec3 centre = Self().Position();
    const float radius = bullet->explosionRadius;
    if (SquaredDistanceToPlayer(centre) < Square(kShakeDistance)) ShakeCamera(kShellShake);
    ObjectPooler::instance->PlayEffect(PoolTags::kExpl, centre);

    const BlastVictims victims = FindBlastVictims(centre, radius);
    for (const auto& person : victims.people) {
        const float distance = Distance(person->Self().Position(), centre);
        // The overlap tests colliders, while this measures to the person's position, which can lie
        // outside the radius.
        if (distance >= radius) continue;
        // With a radius of 8 and a distance of 4, the share is 1 - 4 / 16, or 0.75 of
        // `centerDamage`.
        person->ExplosionHit(bullet->centerDamage * BlastFalloff(distance, radius), Fraction::Friend,
                             StatesManager::ExplosFrom::Rocket, true);
    }
    for (const auto& thing : victims.things) {
        thing->HitVehicle(bullet->centerDamage * kDamageToThings, &PlayerStates(), Fraction::Friend, true);
    }
    ThrowLooseBodies(centre, radius, kThrowStrength);
    Self().SetActive(false);
}

}  // namespace Corvid
