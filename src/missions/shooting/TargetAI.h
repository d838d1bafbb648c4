#pragma once

#include "core/Prelude.h"
#include "missions/director/MissionProp.h"

namespace Corvid {

/// A range target. It swings up about its own z axis, slides, stands for a while and falls. Its object has a collider
/// and an AudioSource.
class TargetAI : public MissionProp {
public:
    /// `slide` is how far it moves, and `seconds` how long it stands after that.
    void Init(float speed, Vec3 slide, float seconds);
    void Hit();

private:
    void OnFrame() override;
    void Fall();

    /// True once it is there.
    bool TiltTowards(float goal, float degreesPerSecond);

    Quat upright;
    float tilt = 0.0f;  ///< Degrees.
    bool up = false;    ///< Rising.
    bool move = false;
    bool hit = false;  ///< Falling.
    Vec3 dir;          ///< Where its slide ends.
    float speedMove = 0.0f;
    float time = 0.0f;
};

}  // namespace Corvid
