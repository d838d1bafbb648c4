/*
 * Drives a pooled tank shell straight ahead and blows it up once, on contact, near the scenery
 * found ahead, or when Active is called. WeaponLauncher sets its damage, owner and side for each
 * shot, and OnEnable clears what the last flight left behind. Active plays the effect, runs Blast
 * and then deactivates the shell.
 */
#include "core/projectiles/MoverBullet.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/ObjectPooler.h"
#include "core/projectiles/Blast.h"
#include "core/weapons/VehicleHit.h"
#include "platform/physics/Body.h"

namespace Corvid {
namespace {

constexpr float kDamageToThings = 10.0f;  ///< Times that to a person at the centre.
constexpr float kThrowForce = 10000.0f;

}  // namespace

void MoverBullet::OnEnable() {
    pos.reset();
    check = expl = false;
}

void MoverBullet::OnStep() {
    // Written afresh on each step, so `Speed` and the object's forward rule the flight.
    Self().Need<Body>().SetVelocity(Self().Forward() * Speed);
    // The ray is cast on the first step after enabling, and its result is kept even if it found
    // nothing.
    if (!std::exchange(check, true)) pos = FusePoint(Self());
    if (pos && DistanceSquared(Self().Position(), *pos) < 1.0f) Active();
}

void MoverBullet::Active() {
    if (!Self().IsActive() || std::exchange(expl, true)) return;
    ObjectPooler::instance->PlayEffect(PoolTags::kExpl, Self().Position(), Self().Rotation());
    Blast();
    Self().SetActive(false);
}

void MoverBullet::Blast() {
    ShakeCamera(kShellShake);
    const Vec3 centre = Self().Position();
    const Fraction side = player ? Fraction::Friend : Fraction::Enemy;
    const BlastVictims victims = FindBlastVictims(centre, DamageRadius);
    for (const auto& person : victims.people) {
        const Vec3 position = person->Self().Position();
        // With 300 damage and a radius of 20, a person 10 metres away takes 0.75 of it, or 225.
        person->ExplosionHit(bulDamage * BlastFalloff(Distance(position, centre), DamageRadius), side,
                             StatesManager::ExplosFrom::Tank, true);
        // Read after the hit, so that someone whom this blast kills can be thrown too; an empty
        // list has no front to push.
        if (!person->states.isDead || person->ragdollRigids.empty()) continue;
        // The added `kUp` lifts the push: a person level with the blast and a metre away flies off
        // at 45 degrees.
        person->ragdollRigids.front()->AddForce((position + kUp - centre).Normalized() * kThrowForce);
    }
    for (const auto& thing : victims.things) {
        if (thing != vh) thing->HitVehicle(bulDamage * kDamageToThings, player ? &PlayerStates() : nullptr, side, true);
    }
}

}  // namespace Corvid
