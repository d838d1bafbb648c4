#pragma once

#include "platform/effects/ParticleSystem.h"

// Every particle effect. Each function puts the leading system on the object that it is given, and any further ones on
// new children, and gives the leading one back: Play and Stop on it reach them all, and `rate`, `color`, `emitting` and
// the hits are its own. Effects point along the object's forward unless they rise.
namespace Corvid::Content {

using namespace Platform;

// These go off whenever their object is switched on, and again on Play. The comments say when the last particle is
// gone.

ParticleSystem& AddBulletHit(Object& object);                ///< 0.8 s.
ParticleSystem& AddBlood(Object& object);                    ///< 0.6 s.
ParticleSystem& AddExplosion(Object& object);                ///< 2 s.
ParticleSystem& AddBigExplosion(Object& object);             ///< 3 s.
ParticleSystem& AddCannonFlash(Object& object);              ///< 1.3 s.
ParticleSystem& AddCrateDebris(Object& object);              ///< 2.5 s.
ParticleSystem& AddElectricSparks(Object& object);           ///< 2.2 s.
ParticleSystem& AddConfetti(Object& object);                 ///< 2.5 s.
ParticleSystem& AddPropDebris(Object& object, Color color);  ///< 2.5 s.
ParticleSystem& AddScatteredPaper(Object& object);           ///< 3 s.
ParticleSystem& AddFallingLeaves(Object& object);            ///< 3 s.
ParticleSystem& AddSplash(Object& object);                   ///< 1.3 s.

/// One rocket that flies straight ahead, and is reported where it hits.
ParticleSystem& AddGunshipRocket(Object& object);

// These run for as long as their object is switched on.

ParticleSystem& AddHydrantSpray(Object& object);
ParticleSystem& AddVehicleSmoke(Object& object);
ParticleSystem& AddWreckFire(Object& object);
ParticleSystem& AddRocketTrail(Object& object);
ParticleSystem& AddSwimRipples(Object& object);

/// Each round that hits is reported.
ParticleSystem& AddGunshipTracers(Object& object);

/// Shows while `emitting`, which starts off; `color` tints it.
ParticleSystem& AddTyreSmoke(Object& object);

/// Its `rate` starts at 0, and is full at 50.
ParticleSystem& AddBoostFlame(Object& object);

// These wait for Play.

ParticleSystem& AddMuzzleFlash(Object& object, float scale = 1.0f);
ParticleSystem& AddBodyFire(Object& object);
ParticleSystem& AddBoatSpray(Object& object);

/// Reaches about nine metres, and reports what it touches.
ParticleSystem& AddFlameJet(Object& object);

}  // namespace Corvid::Content
