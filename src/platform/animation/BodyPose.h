#pragma once

#include <array>

#include "platform/animation/Bone.h"
#include "platform/math/Quat.h"

namespace Platform {

/// How a humanoid stands: where its hips are in the model, and how each bone is turned against its parent.
struct BodyPose {
    Vec3 hips;
    std::array<Quat, kBoneCount> turns;

    Quat& operator[](Bone bone) { return turns[IndexOf(bone)]; }
    Quat operator[](Bone bone) const { return turns[IndexOf(bone)]; }

    /// Takes the bones in `mask` the share `weight` of the way to `other`.
    void BlendTo(const BodyPose& other, float weight, BoneMask mask = kWholeBody);
};

}  // namespace Platform
