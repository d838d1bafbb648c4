#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/world/BulletMath.h"

namespace Platform {

class ColliderProxy;

/// A body as the physics world knows it: one flat compound of its solid colliders, about its centre of mass.
class BodyProxy {
public:
    /// Each of these takes in those before it.
    enum class Change { None, Pose, Layout, Parts };

    explicit BodyProxy(Body& body);
    static BodyProxy& Of(const Body& body) { return *body.proxy_; }

    void Enter();
    void Leave();
    void Adopt(ColliderProxy& collider);
    void Release(ColliderProxy& collider);

    void NoteChanged(Change change);
    void Refresh();

    /// The Bullet body, with everything that was noted taken in.
    btRigidBody& Synced();

    void ApplyMass();
    void Halt();

    /// The two halves of its work in a step.
    void BeforeStep();
    void WritePose();

    bool IsSimulated() const { return rigid.isInWorld() && !owner.IsKinematic(); }

    /// In metres from its object's origin, along the object's axes.
    Vec3 Centre() const { return centre_; }

    /// The collider behind a child of the compound.
    ColliderProxy& Solid(int child) const { return *solids_[child]; }

    Body& owner;
    btRigidBody rigid;
    std::optional<Vec3> authoredCentre;
    Vec3 velocityBeforeStep;

private:
    void Rebuild();
    void LayOut();
    void ReadPose(bool force);
    void StopShortOfWalls();

    std::vector<ColliderProxy*> colliders_;
    std::vector<ColliderProxy*> solids_;
    std::vector<std::shared_ptr<btCollisionShape>> heldShapes_;
    std::unique_ptr<btCompoundShape> compound_;
    Vec3 centre_;
    Vec3 inertia_;  ///< Square metres: of one kilogram, about each of its axes.
    Pose pose_;     ///< Of its object, when the two last agreed.
    Vec3 positionBeforeStep_;
    Change change_ = Change::None;
    bool entered_ = false;
};

}  // namespace Platform
