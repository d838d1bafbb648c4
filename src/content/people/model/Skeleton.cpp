/*
 * Turns the rest joints, given in the model's space, into a tree of objects that each hold an
 * offset from their parent.
 */
#include "content/people/model/Skeleton.h"

#include <array>

#include "platform/scene/Object.h"

namespace Corvid::Content {

std::vector<Object*> BuildSkeleton(Object& model, float shoulders) {
    std::array<Vec3, kBoneCount> joints{Rest::kHips, Rest::kSpine, Rest::kChest, Rest::kNeck, Rest::kHead};
    for (const BodySide& side : kBodySides) {
        joints[IndexOf(side.shoulder)] = side(Rest::kCollar);
        joints[IndexOf(side.upperArm)] = side(Rest::kShoulder.WithX(shoulders));
        joints[IndexOf(side.lowerArm)] = side(Rest::kElbow.WithX(shoulders));
        joints[IndexOf(side.hand)] = side(Rest::kWrist.WithX(shoulders));
        joints[IndexOf(side.upperLeg)] = side(Rest::kHip);
        joints[IndexOf(side.lowerLeg)] = side(Rest::kKnee);
        joints[IndexOf(side.foot)] = side(Rest::kAnkle);
    }
    std::vector<Object*> bones{&model.AddChild(kBoneNames[0], {joints[0]})};
    for (int i = 1; i < kBoneCount; ++i) {
        const int parent = IndexOf(ParentOf(static_cast<Bone>(i)));
        // The parent must come earlier in Bone's order, or it wouldn't exist yet. An elbow under
        // its upper arm gets (0, -0.285, 0), whatever `shoulders` is. The tree has the objects;
        // the vector merely points at them.
        bones.push_back(&bones[parent]->AddChild(kBoneNames[i], {joints[i] - joints[parent]}));
    }
    return bones;
}

}  // namespace Corvid::Content
