#include "platform/animation/playback/HumanoidRig.h"

#include "platform/animation/TwoBone.h"

namespace Platform {
namespace {

constexpr float kNegligibleWeight = 0.01f;
constexpr float kLargestLookYaw = 70.0f;
constexpr float kLargestLookPitch = 55.0f;

/// Where a right elbow points, in the model's space: down, and a little out and back.
constexpr Vec3 kElbowHint{0.45f, -1.0f, -0.25f};

/// Swings a bone the shortest way until its child lies towards `point`.
void Aim(Object& bone, const Object& child, Vec3 point) {
    const Vec3 origin = bone.Position();
    bone.SetRotation(Quat::FromTo(child.Position() - origin, point - origin) * bone.Rotation());
}

}  // namespace

HumanoidRig::HumanoidRig(Object& model) : model_(model) {
    for (int i = 0; i < kBoneCount; ++i) {
        bones_[i] = model.FindDeep(kBoneNames[i]);
        if (!bones_[i]) throw std::logic_error(model.name + " has no bone " + kBoneNames[i]);
        restPositions_[i] = bones_[i]->LocalPosition();
    }
    shown_.hips = restPositions_[0];
}

void HumanoidRig::Write(const BodyPose& pose) {
    shown_ = pose;
    for (int i = 0; i < kBoneCount; ++i)
        bones_[i]->SetLocalPose({i == 0 ? pose.hips : restPositions_[i], pose.turns[i]});
}

void HumanoidRig::SetLookAt(Vec3 point, LookAtWeights weights) {
    lookPoint_ = point;
    lookWeights_ = weights;
}

void HumanoidRig::SetHandGoal(Hand hand, const Object& goal, float weight) {
    (hand == Hand::Left ? left_ : right_) = {goal, Clamp01(weight)};
}

void HumanoidRig::ClearGoals() {
    lookWeights_.overall = left_.weight = right_.weight = 0.0f;
}

void HumanoidRig::ReachGoals() {
    if (lookWeights_.overall > kNegligibleWeight) Look();
    // The right hand first: the left one's goal is often on something that the right one holds.
    Reach(Bone::RightHand, right_, 1.0f);
    Reach(Bone::LeftHand, left_, -1.0f);
}

/// Clips look ahead, so the turn from ahead to the point is added to them, and their own nods and sways stay.
void HumanoidRig::Look() {
    const Vec3 sight = model_.Rotation().Inverse() * (lookPoint_ - BoneObject(Bone::Neck).Position());
    const float yaw = Clamp(YawOf(sight), -kLargestLookYaw, kLargestLookYaw);
    const float dip = std::atan2(-sight.y, sight.Flat().Length()) * kRadToDeg;
    const Quat turn = Quat::Euler(Clamp(dip, -kLargestLookPitch, kLargestLookPitch), yaw, 0.0f);

    const float bodyShare = lookWeights_.overall * lookWeights_.body;
    const float headShare = std::max(0.0f, lookWeights_.overall * lookWeights_.head - bodyShare);
    const auto add = [&](Bone bone, Quat parent, float share) {
        BoneObject(bone).SetLocalRotation(parent.Inverse() * Lerp(Quat{}, turn, share) * parent * shown_[bone]);
    };
    const Quat spine = shown_[Bone::Hips] * shown_[Bone::Spine];
    add(Bone::Chest, spine, bodyShare);
    add(Bone::Head, spine * shown_[Bone::Chest] * shown_[Bone::Neck], headShare);
}

void HumanoidRig::Reach(Bone hand, const HandGoal& goal, float side) {
    if (goal.weight <= kNegligibleWeight || !goal.goal) return;
    Object& wrist = BoneObject(hand);
    Object& elbow = BoneObject(ParentOf(hand));
    Object& shoulder = BoneObject(ParentOf(ParentOf(hand)));
    const Vec3 root = shoulder.Position();
    const Vec3 joint = elbow.Position();
    const Vec3 end = wrist.Position();

    const Vec3 place = Lerp(end, goal.goal->Position(), goal.weight);
    const Quat facing = Lerp(wrist.Rotation(), goal.goal->Rotation(), goal.weight);
    const Vec3 ownBend = ProjectOnPlane(joint - root, end - root).Normalized();
    const Vec3 bend = Lerp(ownBend, model_.Rotation() * kElbowHint.WithX(kElbowHint.x * side), goal.weight);

    Aim(shoulder, elbow, SolveJoint(root, place, Distance(root, joint), Distance(joint, end), bend));
    Aim(elbow, wrist, place);
    wrist.SetRotation(facing);
}

}  // namespace Platform
