/*
 * Turns particle hits of a gunship's weapons into damage to the player through Hurt. A rocket
 * bursts where it strikes and hurts by nearness, while the gun has to strike the player himself.
 */
#include "core/projectiles/GunshipWeapons.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "missions/battles/Helicopter.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"

namespace Corvid {
namespace {

constexpr float kBlastLifetime = 2.0f;  ///< Seconds.
constexpr float kRocketRadius = 6.0f;
constexpr float kRocketDamage = 25.0f;
constexpr float kBulletDamage = 1.0f;

void Hurt(StatesManager& victim, float damage) {
    victim.ExplosionHit(damage, Fraction::Enemy, StatesManager::ExplosFrom::Helicop, true);
}

}  // namespace

void Rocket::OnParticleHit(const ParticleHit& hit) {
    // Hits that arrive once the rocket is due to be destroyed must not set off a second burst.
    if (IsDoomed()) return;
    const Vec3 point = hit.points.front();
    Instantiate(explosion, point).DestroyAfter(kBlastLifetime);
    if (gunship) gunship->DestroyExplosionPrefab();
    // There is no falloff: the full damage applies inside the radius and none from the rim
    // outwards.
    if (SquaredDistanceToPlayer(point) < Square(kRocketRadius)) Hurt(PlayerStates(), kRocketDamage);
    Self().Root().Destroy();
}

void Minigun::OnParticleHit(const ParticleHit& hit) {
    auto* victim = IsPlayer(hit.other) ? hit.other.Self().Get<StatesManager>() : nullptr;
    // Each contact point counts as one bullet, so three points deal 3 damage; without a victim the
    // loop never runs.
    for (std::size_t i = 0; victim && i < hit.points.size(); ++i) Hurt(*victim, kBulletDamage);
}

}  // namespace Corvid
