#pragma once

#include <optional>

#include "core/Prelude.h"
#include "core/projectiles/GrenadePath.h"

namespace Corvid {

/// A pooled grenade in flight.
class Bullet : public Component {
public:
    std::shared_ptr<const BulletObject> bullet;

    void Fly(Vec3 origin, Vec3 velocity);
    void Explosion();

private:
    void OnStep() override;
    void OnCollisionEnter(const Collision&) override { Explosion(); }
    void OnCollisionStay(const Collision&) override { Explosion(); }

    bool _isFlying = false;
    Vec3 _velocity;
    float t = 0.0f;           ///< Seconds of flight.
    std::optional<Vec3> pos;  ///< The scenery straight ahead at the launch, near which it goes off.
};

}  // namespace Corvid
