#pragma once

#include "core/Prelude.h"

namespace Corvid {

class Helicopter;

/// On the particle system of a gunship's rocket.
class Rocket : public Component {
public:
    Template explosion;
    Ref<Helicopter> gunship;  ///< Set by the gunship that fires it.

private:
    void OnParticleHit(const ParticleHit& hit) override;
};

/// On the particle system of a gunship's gun.
class Minigun : public Component {
    void OnParticleHit(const ParticleHit& hit) override;
};

}  // namespace Corvid
