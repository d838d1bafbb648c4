#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/math/Bounds.h"
#include "platform/scene/Layers.h"

class btCollisionObject;
class btManifoldPoint;
class btPersistentManifold;
class btRigidBody;
class btTypedConstraint;

namespace Platform {

class ColliderProxy;

/// Bullet's world of solid things, and the table of which layers meet.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// Adds a static object, or follows it to its new bounds.
    void PutScenery(btCollisionObject& object, const Bounds& bounds, int layer);
    void RemoveScenery(btCollisionObject& object);

    void AddBody(btRigidBody& body, LayerMask layers);
    void RemoveBody(btRigidBody& body);
    void AddConstraint(btTypedConstraint& constraint);
    void RemoveConstraint(btTypedConstraint& constraint);

    void Step();
    std::span<btPersistentManifold*> Manifolds();

    LayerMask LayersMeeting(int layer) const { return meets_[layer]; }
    void SetLayersMeet(int a, int b, bool meet);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    std::array<LayerMask, kLayerCount> meets_;
};

/// The collider behind one side of a contact; `child` is the index that the contact gives for that side.
ColliderProxy& ColliderAt(const btCollisionObject& object, int child);

}  // namespace Platform
