#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// On the flamethrower's particle system: sets fire to people and burns vehicles.
class FlameDamage : public Component {
    void OnFrame() override;
    void OnParticleHit(const ParticleHit& hit) override;
};

}  // namespace Corvid
