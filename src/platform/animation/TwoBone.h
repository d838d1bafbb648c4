#pragma once

#include "platform/math/Vec3.h"

namespace Platform {

/// Where the joint of a limb lies, an elbow or a knee, when the limb reaches from `root` for `goal` and bends towards
/// the direction `bend`. Out of reach, the limb points straight at the goal.
inline Vec3 SolveJoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend) {
    constexpr float kSlack = 1e-3f;
    const Vec3 along = (goal - root).Normalized();
    const float reach =
        Clamp(Distance(root, goal), std::abs(upperLength - lowerLength) + kSlack, upperLength + lowerLength - kSlack);
    const float run = (Square(reach) + Square(upperLength) - Square(lowerLength)) / (2.0f * reach);
    const float rise = std::sqrt(std::max(0.0f, Square(upperLength) - Square(run)));
    return root + along * run + ProjectOnPlane(bend, along).Normalized() * rise;
}

}  // namespace Platform
