#pragma once

#include <vector>

#include "platform/animation/Bone.h"
#include "platform/math/Vec3.h"

namespace Platform {
class Object;
}

namespace Corvid::Content {

using namespace Platform;

/// The bones of one arm and leg. Limbs are authored on the right, and `sign` mirrors them.
struct BodySide {
    float sign;
    Bone shoulder, upperArm, lowerArm, hand, upperLeg, lowerLeg, foot;

    constexpr Vec3 operator()(Vec3 onTheRight) const { return onTheRight.WithX(onTheRight.x * sign); }
};

inline constexpr BodySide kLeftSide{-1.0f,          Bone::LeftShoulder, Bone::LeftUpperArm, Bone::LeftLowerArm,
                                    Bone::LeftHand, Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot};
inline constexpr BodySide kRightSide{1.0f,
                                     Bone::RightShoulder,
                                     Bone::RightUpperArm,
                                     Bone::RightLowerArm,
                                     Bone::RightHand,
                                     Bone::RightUpperLeg,
                                     Bone::RightLowerLeg,
                                     Bone::RightFoot};
inline constexpr BodySide kBodySides[] = {kLeftSide, kRightSide};

/// The joints at rest, in the model's space: standing straight, arms hanging, palms inwards and thumbs forward.
namespace Rest {
inline constexpr Vec3 kHips{0.0f, 0.96f, 0.0f};
inline constexpr Vec3 kSpine{0.0f, 1.06f, 0.0f};
inline constexpr Vec3 kChest{0.0f, 1.2f, 0.0f};
inline constexpr Vec3 kNeck{0.0f, 1.47f, -0.01f};
inline constexpr Vec3 kHead{0.0f, 1.55f, 0.0f};
inline constexpr Vec3 kCollar{0.05f, 1.41f, 0.0f};
inline constexpr Vec3 kShoulder{0.2f, 1.4f, 0.0f};
inline constexpr Vec3 kElbow{0.2f, 1.115f, 0.0f};
inline constexpr Vec3 kWrist{0.2f, 0.855f, 0.0f};
inline constexpr Vec3 kHip{0.09f, 0.91f, 0.0f};
inline constexpr Vec3 kKnee{0.09f, 0.5f, 0.0f};
inline constexpr Vec3 kAnkle{0.09f, 0.085f, 0.0f};

/// From the right wrist to the middle of what the hand holds.
inline constexpr Vec3 kPalm{-0.012f, -0.078f, 0.0f};
}  // namespace Rest

/// Adds the bones under `model` and gives them in the order of Bone. The arms hang `shoulders` from the middle.
std::vector<Object*> BuildSkeleton(Object& model, float shoulders);

}  // namespace Corvid::Content
