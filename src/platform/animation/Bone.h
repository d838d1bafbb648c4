#pragma once

#include <cstdint>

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

constexpr int IndexOf(Bone bone) {
    return static_cast<int>(bone);
}

/// What the bones' objects are called, which is how an animator finds them.
inline constexpr const char* kBoneNames[kBoneCount] = {
    "Hips",         "Spine",    "Chest",         "Neck",          "Head",          "LeftShoulder", "LeftUpperArm",
    "LeftLowerArm", "LeftHand", "RightShoulder", "RightUpperArm", "RightLowerArm", "RightHand",    "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot"};

/// The hips have no parent, and give themselves.
constexpr Bone ParentOf(Bone bone) {
    if (bone == Bone::LeftShoulder || bone == Bone::RightShoulder) return Bone::Chest;
    if (bone == Bone::Hips || bone == Bone::LeftUpperLeg || bone == Bone::RightUpperLeg) return Bone::Hips;
    return static_cast<Bone>(IndexOf(bone) - 1);
}

/// A bit for each bone.
using BoneMask = std::uint32_t;

/// `first`, `last` and the bones listed between them.
constexpr BoneMask BonesFrom(Bone first, Bone last) {
    return (2u << IndexOf(last)) - (1u << IndexOf(first));
}

inline constexpr BoneMask kWholeBody = BonesFrom(Bone::Hips, Bone::RightFoot);
inline constexpr BoneMask kUpperBody = BonesFrom(Bone::Spine, Bone::RightHand);

}  // namespace Platform
