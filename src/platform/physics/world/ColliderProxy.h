#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/world/ShapeTests.h"

struct btDbvtNode;

namespace Platform {

class BodyProxy;

/// A collider as the physics world knows it. Changes are only noted as they come; Refresh catches up with them.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& collider) : owner(collider) {}
    static ColliderProxy& Of(const Collider& collider) { return *collider.proxy_; }

    void Enter();
    void Leave();

    void NoteMoved();

    /// Its body or layer may be another now.
    void NoteReplaced();
    void NoteReshaped();

    void Refresh();

    Collider& owner;
    float friction = 0.6f;
    std::uint32_t serial = 0;  ///< New each time that it enters the world, and 0 while it is out.
    int layer = 0;
    BodyProxy* body = nullptr;
    std::shared_ptr<btCollisionShape> shape;  ///< Shared with its body's compound, which lets go of it later.
    PlacedShape placed;
    btTransform inBody = btTransform::getIdentity();  ///< From the origin of its body's object, in metres.

    /// Its place in the ColliderIndex: a leaf of a tree that grows, or a slot of one that is settled.
    btDbvtNode* leaf = nullptr;
    int slot = -1;
    bool restless = false;  ///< It has moved since it was settled, and is not settled again.
    bool IsIndexed() const { return leaf || slot >= 0; }
    int group = 0;
    bool awaitsTriggerTest = false;

private:
    void Attach(Vec3 scale);
    void Detach();
    void FollowInBody();
    void FollowAsScenery();
    void WakeNeighbours() const;

    std::unique_ptr<btCollisionObject> scenery_;  ///< Stands for it in Bullet while it is solid and static.
    Vec3 scale_;
    bool builtForBody_ = false;
    bool queued_ = false;
};

}  // namespace Platform
