/*
 * Fires a tank's gun: Shoot checks the rate of fire, plays the shake, flash and sound, then takes
 * a shell from the pool and tells its MoverBullet who fired it and how hard it hits. If the pool
 * gives no shell, the effects have still played.
 */
#include "core/projectiles/WeaponLauncher.h"

#include "core/hub/ObjectPooler.h"
#include "core/projectiles/Blast.h"
#include "core/projectiles/MoverBullet.h"
#include "core/weapons/Ballistics.h"
#include "core/weapons/VehicleHit.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"

namespace Corvid {

void WeaponLauncher::Shoot(float d, bool pl) {
    // The stored time already includes `FireRate`: at 0.1, a shot at 10.0 stores 10.1, and the
    // next must come after 10.2.
    if (Time::Now() <= nextFireTime + FireRate) return;
    nextFireTime = Time::Now() + FireRate;

    const Object& gun = Self();
    if (shake) ShakeCamera(kHeavyShake);
    ObjectPooler::instance->PlayEffect(PoolTags::kMuzzle, gun.Position(), gun.Rotation());
    if (!SoundGun.empty()) gun.Need<AudioSource>().PlayOneShot(Random().Pick(SoundGun));

    const Vec3 direction = gun.Forward() + (d == kPlayerDamage ? kZero : Ballistics::Scatter(Spread) / 100.0f);
    const Object* shell =
        ObjectPooler::instance->SpawnFromPool(PoolTags::kTankRocket, gun.Position(), Quat::Look(direction));
    if (!shell) return;
    auto& mover = shell->Need<MoverBullet>();
    mover.vh = gun.GetInParents<VehicleHit>();
    mover.bulDamage = d;
    mover.player = pl;
    shell->Need<Body>().AddForce(direction * ForceShoot);
}

}  // namespace Corvid
