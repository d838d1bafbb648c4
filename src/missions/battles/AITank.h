#pragma once

#include "core/Prelude.h"
#include "missions/director/MissionProp.h"

namespace Corvid {

/// An enemy tank in a mission.
class AITank : public MissionProp {
public:
    float turretSpeed = 0.7f;
    float visionRadius = 20.0f;
    float damage = 50.0f;
    bool alert = false;  ///< Has seen the player or been hit, and so looks for him at any distance.

    void Init(float vision);

private:
    void OnFrame() override;
    void OnDestroy() override;

    float t = 0.0f;  ///< Seconds on target since the last chance to fire.
};

}  // namespace Corvid
