#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/BodyPose.h"

namespace Platform {

/// The bones of one model. It writes poses to them, and bends the result towards look-at and hand goals.
class HumanoidRig {
public:
    /// Throws when a bone is missing. The bones must be at rest.
    explicit HumanoidRig(Object& model);

    Object& BoneObject(Bone bone) const { return *bones_[IndexOf(bone)]; }

    /// What was written last; at first, the rest pose.
    const BodyPose& Shown() const { return shown_; }

    /// Also puts back what a ragdoll has pulled apart.
    void Write(const BodyPose& pose);

    void SetLookAt(Vec3 point, LookAtWeights weights);
    void SetHandGoal(Hand hand, const Object& goal, float weight);
    void ClearGoals();
    void ReachGoals();

private:
    struct HandGoal {
        Ref<const Object> goal;
        float weight = 0.0f;
    };

    void Look();
    void Reach(Bone hand, const HandGoal& goal, float side);

    Object& model_;
    std::array<Ref<Object>, kBoneCount> bones_;
    std::array<Vec3, kBoneCount> restPositions_;
    BodyPose shown_;
    Vec3 lookPoint_;
    LookAtWeights lookWeights_;
    HandGoal left_;
    HandGoal right_;
};

}  // namespace Platform
