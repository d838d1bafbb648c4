/*
 * Carries a collider's changes into the physics world. The Note methods queue its owner, once at a
 * time, and Refresh later does the work: it attaches the collider if need be, places it in the
 * index, and passes a solid on to its body or to the static scenery. Detach undoes all of this at
 * once, without waiting for Refresh. A serial of 0 marks a collider that is not live, which is
 * neither queued nor refreshed.
 */
#include "platform/physics/world/ColliderProxy.h"

#include "platform/physics/world/PhysicsWorld.h"
#include "platform/physics/world/Shapes.h"

namespace Platform {
namespace {

BodyProxy* NearestBody(const Object* object) {
    for (; object; object = object->Parent()) {
        // The search starts at the object itself and passes over bodies that are not live.
        const Body* body = object->Get<Body>();
        if (body && body->IsLive()) return &BodyProxy::Of(*body);
    }
    return nullptr;
}

/// Made of local poses alone, so that it comes out exactly the same wherever the ancestor goes.
Pose PoseBelow(const Object& object, const Object& ancestor) {
    // The ancestor's scale stays in, so that offsets come out in metres: under a scale of 2, a
    // child 1 unit away lies 2 metres off.
    if (&object == &ancestor) return {.scale = ancestor.WorldPose().scale};
    return PoseBelow(*object.Parent(), ancestor) * object.LocalPose();
}

}  // namespace

void ColliderProxy::Enter() {
    // Must come before NoteMoved, which ignores a serial of 0.
    serial = PhysicsWorld::Get().NextSerial();
    NoteMoved();
}

void ColliderProxy::Leave() {
    Detach();
    serial = 0;
}

void ColliderProxy::NoteMoved() {
    if (serial == 0 || queued_) return;
    queued_ = true;
    PhysicsWorld::Get().Queue(owner);
}

void ColliderProxy::NoteReplaced() {
    Detach();
    NoteMoved();
}

void ColliderProxy::NoteReshaped() {
    // Detaches before the shape is dropped, since the scenery object holds a bare pointer to it.
    NoteReplaced();
    shape.reset();
}

void ColliderProxy::Refresh() {
    // Cleared even for a collider that left while queued, or it could never queue again.
    queued_ = false;
    if (serial == 0) return;

    const Pose& pose = owner.Self().WorldPose();
    // Shapes are built to scale, so a new scale needs a new shape.
    if (pose.scale != scale_) {
        Detach();
        shape.reset();
    }
    if (!IsIndexed()) Attach(pose.scale);

    const btTransform transform = ToBullet(pose.ToOuter(owner.GetShape().centre), pose.rotation);
    placed = {shape.get(), transform, BoundsOf(*shape, transform)};
    PhysicsWorld& world = PhysicsWorld::Get();
    world.index.Put(*this);
    world.triggers.NoteMoved(*this);
    if (owner.IsTrigger()) return;
    body ? FollowInBody() : FollowAsScenery();
}

void ColliderProxy::Attach(Vec3 scale) {
    layer = owner.Self().Layer();
    body = NearestBody(&owner.Self());
    const bool onBody = body != nullptr;
    // Only triangle shapes depend on whether they sit on a body; the others are kept when that
    // changes.
    if (!shape || (builtForBody_ != onBody && owner.GetShape().kind == Shape::Kind::Triangles)) {
        shape = MakeShape(owner.GetShape(), scale, onBody);
        scale_ = scale;
        builtForBody_ = onBody;
    }
    shape->setUserIndex(layer);
    if (body) body->Adopt(*this);
}

void ColliderProxy::Detach() {
    if (!IsIndexed()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.index.Remove(*this);
    // Bodies asleep against a solid must wake when it goes, or they would stay hanging in the air.
    if (!owner.IsTrigger()) WakeNeighbours();
    if (scenery_) world.dynamics.RemoveScenery(*scenery_);
    scenery_.reset();
    if (body) body->Release(*this);
    body = nullptr;
}

void ColliderProxy::FollowInBody() {
    const Pose pose = PoseBelow(owner.Self(), body->owner.Self());
    const btTransform now = ToBullet(pose.ToOuter(owner.GetShape().centre), pose.rotation);
    // An exact comparison will do, as PoseBelow gives identical results while the body merely
    // travels; otherwise each move would lay the body out again.
    if (now == inBody) return;
    inBody = now;
    body->NoteChanged(BodyProxy::Change::Layout);
}

void ColliderProxy::FollowAsScenery() {
    if (!scenery_) {
        scenery_ = std::make_unique<btCollisionObject>();
        scenery_->setCollisionShape(shape.get());
        scenery_->setUserPointer(this);
    }
    scenery_->setWorldTransform(placed.transform);
    PhysicsWorld::Get().dynamics.PutScenery(*scenery_, placed.bounds, layer);
    WakeNeighbours();
}

void ColliderProxy::WakeNeighbours() const {
    // Colliders in this group have a body, so it is used without a check.
    PhysicsWorld::Get().index.ForEachNear(placed.bounds, ColliderIndex::kBodySolids,
                                          [](ColliderProxy& other) { other.body->rigid.activate(); });
}

}  // namespace Platform
