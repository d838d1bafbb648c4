/*
 * A joint's anchor frame is fixed relative to both objects at construction, and a Bullet
 * constraint is made from it once both bodies are in the world. Refresh makes, updates or drops
 * that constraint, so the JointProxy itself outlasts it.
 */
#include "platform/physics/world/JointProxy.h"

#include "platform/physics/world/PhysicsWorld.h"

namespace Platform {
namespace {

/// Degrees. The middle one of three Euler angles loses its meaning at 90.
constexpr float kWidestSwing1 = 80.0f;
// Replaces the world's own iteration count for this constraint alone.
constexpr int kSolverIterations = 20;

btTransform FrameIn(const Object& object, const btTransform& world) {
    return ToBullet(object.Position(), object.Rotation()).inverseTimes(world);
}

}  // namespace

JointProxy::JointProxy(const Object& object, const JointSetup& setup) {
    // One world frame is stored for both ends, so the pose at construction is the one with zero
    // angles. Its x axis lies along the joint's axis, which makes x the twist.
    const btTransform frame =
        ToBullet(object.ToWorld(setup.anchor), object.Rotation() * Quat::FromTo(kRight, setup.axis));
    own_ = {object.Need<Body>(), FrameIn(object, frame)};
    other_ = {setup.connected, FrameIn(setup.connected->Self(), frame)};
    const float swing1 = std::min(setup.swing1, kWidestSwing1);
    lowLimits_ = Vec3{setup.twistLow, -swing1, -setup.swing2} * kDegToRad;
    highLimits_ = Vec3{setup.twistHigh, swing1, setup.swing2} * kDegToRad;
}

void JointProxy::Refresh() {
    if (!own_.IsInWorld() || !other_.IsInWorld()) return Drop();
    if (own_.body->IsKinematic() && other_.body->IsKinematic()) return Drop();
    // A body's centre may have shifted since the constraint was made, so its frames are set anew.
    if (constraint_) return constraint_->setFrames(own_.FromCentre(), other_.FromCentre());

    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(
        BodyProxy::Of(*own_.body).rigid, BodyProxy::Of(*other_.body).rigid, own_.FromCentre(), other_.FromCentre());
    constraint_->setAngularLowerLimit(ToBullet(lowLimits_));
    constraint_->setAngularUpperLimit(ToBullet(highLimits_));
    constraint_->setOverrideNumSolverIterations(kSolverIterations);
    PhysicsWorld::Get().dynamics.AddConstraint(*constraint_);
}

void JointProxy::Drop() {
    // Bullet's world holds a plain pointer to the constraint, so it is removed there before it is
    // destroyed.
    if (constraint_) PhysicsWorld::Get().dynamics.RemoveConstraint(*constraint_);
    constraint_.reset();
}

bool JointProxy::Holds(const BodyProxy& body) const {
    return own_.body == &body.owner || other_.body == &body.owner;
}

}  // namespace Platform
