#pragma once

#include <optional>

#include "core/Prelude.h"

namespace Corvid {

/// A pooled tank shell, which flies straight.
class MoverBullet : public Component {
public:
    float Speed = 80.0f;
    float DamageRadius = 20.0f;

    // Set by each shot.
    float bulDamage = 300.0f;
    Ref<VehicleHit> vh;  ///< The tank that fired it, which the blast spares.
    bool player = false;

    /// Explodes it now.
    void Active();

private:
    void OnEnable() override;
    void OnStep() override;
    void OnCollisionEnter(const Collision&) override { Active(); }
    void Blast();

    std::optional<Vec3> pos;  ///< The scenery straight ahead at the launch, near which it goes off.
    bool check = false;       ///< `pos` has been looked for.
    bool expl = false;
};

}  // namespace Corvid
