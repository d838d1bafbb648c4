#pragma once

namespace Platform {

/// The one humanoid skeleton, parents before children. At rest every bone's axes are the model's own.
enum class Bone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

inline constexpr int kBoneCount = static_cast<int>(Bone::RightFoot) + 1;

}  // namespace Platform
