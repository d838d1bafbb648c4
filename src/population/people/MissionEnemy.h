#pragma once

#include "core/Prelude.h"

namespace Corvid {

class BandObject;

/// Makes a person watch for the player and attack him on sight. It also marks him for the pool of bandits.
class MissionEnemy : public Component {
public:
    bool FOV = true;  ///< Watches from the start.
    float viewRadius = 20.0f;
    float viewAngle = 120.0f;  ///< The whole cone, in degrees.
    float delayFOV = 1.0f;     ///< Seconds between looks.
    bool seeForAll = true;     ///< Raises his site's alarm.

    /// Makes him a member of the band of `b`.
    void EventEnable(BandObject& b, bool agress, bool attack, float vision, float deact);
    void Agression();

private:
    void OnStart() override;
    void OnDisable() override;
    Routine FOVDelay(float delay);
    void FindVisibleTargets();
    void AlertBand();
    void Hit(int weapID);
    void OnDead(Fraction fract);

    Ref<BandObject> bo;
};

}  // namespace Corvid
