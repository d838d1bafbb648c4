#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A tank's gun, which fires along its object's forward.
class WeaponLauncher : public Component {
public:
    static constexpr float kPlayerDamage = 300.0f;  ///< A shot of exactly this damage flies without spread.

    bool OnActive = false;
    float FireRate = 0.1f;  ///< Shots come more than twice this many seconds apart.
    float Spread = 1.0f;    ///< Hundredths of the direction.
    float ForceShoot = 8000.0f;
    std::vector<ClipPtr> SoundGun;
    bool shake = false;

    void Shoot(float d, bool pl);

private:
    float nextFireTime = 0.0f;
};

}  // namespace Corvid
