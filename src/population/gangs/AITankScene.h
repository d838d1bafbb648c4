#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// An enemy tank that stands in the city. It is known by its place among its siblings when the scene loads, and then
/// moves to the scene's root, where shots look for what they have hit.
class AITankScene : public Component {
public:
    float turretSpeed = 0.7f;
    float visionRadius = 20.0f;
    float damage = 50.0f;
    float fireDelay = 2.0f;  ///< Seconds between shots.
    float hP = 3000.0f;
    bool oneLife = false;    ///< Stays destroyed.
    float agroTime = 10.0f;  ///< Seconds that it looks for the player at any distance after a shot or a hit.

    void Hit();
    void Death();

    /// Brings it and its siblings back for the next load.
    void ResetTanks();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    bool CheckTarget() const;
    void Fire();

    Ref<Tank> mTank;
    int index = 0;
    int siblings = 1;
    bool attacked = false;
    bool dead = false;
    float fireTimer = 0.0f;
    float agroTimer = 0.0f;
};

/// Whether no scenery lies between the turret of `tank` and the player.
bool HasClearShotAtPlayer(const Tank& tank);

}  // namespace Corvid
