#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/time/Clock.h"

namespace Platform {
namespace {

/// Metres. Nothing travels this far in one step, so a longer move is a teleport and is not blended.
constexpr float kLongestBlendedMove = 5.0f;

}  // namespace

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

void Object::Place(Vec3 position, Quat rotation) {
    const Pose local = parent_ ? parent_->WorldPose().ToInner(Pose{position, rotation}) : Pose{position, rotation};
    SetLocalPose({local.position, local.rotation, local_.scale});
}

void Object::SetLocalPose(const Pose& local) {
    if (!local.position.IsFinite() || !local.rotation.IsFinite() || !local.scale.IsFinite()) {
        Log::Error("\"{}\" was given a pose that is not finite", name);
        return;
    }
    RecordMove(local);
    local_ = local;
    // Turns that build on each other drift from unit length; a sound one is kept to the last bit.
    if (std::abs(Dot(local.rotation, local.rotation) - 1.0f) > 5e-7f) local_.rotation = local.rotation.Normalized();
    Invalidate();
}

void Object::RecordMove(const Pose& local) {
    const Vec3 move = local.position - local_.position;
    if (move.LengthSquared() > Square(kLongestBlendedMove)) {
        movedInStep_ = 0;
        return;
    }
    const Clock& clock = Clock::Get();
    if (!clock.InStep()) return;
    if (std::exchange(movedInStep_, clock.Step()) != clock.Step()) {
        stepMove_ = {};
        stepTurn_ = {};
    }
    stepMove_ += move;
    stepTurn_ = local.rotation * local_.rotation.Inverse() * stepTurn_;
}

/// Below a stale object everything is stale, so the walk can stop at one.
void Object::Invalidate() {
    if (std::exchange(worldStale_, true)) return;
    if (watchers_ != 0) TellWatchers(&Component::OnTransformChanged);
    // The children lie apart in memory, so all of them are asked for before the first is waited on.
    for (const Object* child : children_) __builtin_prefetch(&child->worldStale_);
    for (Object* child : children_) child->Invalidate();
}

const Pose& Object::RefreshWorld() const {
    world_ = parent_ ? parent_->WorldPose() * local_ : local_;
    worldStale_ = false;
    return world_;
}

bool Object::MovedInLastStep() const {
    return movedInStep_ != 0 && movedInStep_ == Clock::Get().Step();
}

Pose Object::DrawnPose() const {
    const Object* mover = this;
    while (mover && !mover->MovedInLastStep()) mover = mover->parent_;
    if (!mover) return WorldPose();

    const float blend = Clock::Get().Blend();
    Pose drawn = mover->local_;
    drawn.position -= mover->stepMove_ * (1.0f - blend);
    drawn.rotation = Lerp(mover->stepTurn_.Inverse(), Quat{}, blend) * drawn.rotation;
    if (mover->parent_) drawn = mover->parent_->DrawnPose() * drawn;
    return mover == this ? drawn : drawn * mover->WorldPose().ToInner(WorldPose());
}

}  // namespace Platform
