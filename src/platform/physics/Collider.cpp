/*
 * Boils each kind of collider down to one Shape, with a centre and a full size in the object's
 * space, and leaves the physics side to a proxy. The constructors build the shape, and those for
 * meshes and box sets throw when there is nothing to build from. Later changes of shape, transform
 * or placement are each passed to the proxy as a note of their own.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Body.h"
#include "platform/physics/world/ColliderProxy.h"
#include "platform/render/MeshData.h"

namespace Platform {
namespace {

Shape CapsuleShape(Vec3 centre, float radius, float height, int axis) {
    Vec3 size = kOne * (2.0f * radius);
    // A capsule cannot be shorter than it is wide: radius 0.5 and height 0.6 give 1.0, a sphere,
    // and Height then reports 1.0.
    size[axis] = std::max(height, size[axis]);
    return {Shape::Kind::Capsule, centre, size, axis};
}

Shape MeshShape(const MeshColliderSetup& setup) {
    if (!setup.mesh || setup.mesh->indices.empty()) throw std::invalid_argument("a mesh collider needs triangles");
    const Bounds bounds = setup.mesh->ComputeBounds();
    return {.kind = setup.convex ? Shape::Kind::Hull : Shape::Kind::Triangles,
            .centre = bounds.Centre(),
            .size = bounds.Size(),
            .mesh = setup.mesh};
}

Bounds UnitBox() {
    return Bounds::Around(kZero, kOne * 0.5f);
}

Shape BoxSetShape(const BoxSetSetup& setup) {
    if (!setup.boxes || setup.boxes->empty()) throw std::invalid_argument("a set of boxes needs a box");
    // The first box seeds the bounds; the loop meets it again, to no effect.
    Bounds bounds = UnitBox().Placed(setup.boxes->front());
    for (const Pose& box : *setup.boxes) bounds.Grow(UnitBox().Placed(box));
    return {.kind = Shape::Kind::Boxes, .centre = bounds.Centre(), .size = bounds.Size(), .boxes = setup.boxes};
}

}  // namespace

Collider::Collider(Shape shape, bool trigger)
    : shape_(std::move(shape)), trigger_(trigger), proxy_(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    // The proxy leaves while trigger_ still has the old value and enters with the new one. Leave
    // also runs when the collider is not live, so it must cope with that.
    proxy_->Leave();
    trigger_ = trigger;
    if (IsLive()) proxy_->Enter();
}

void Collider::SetFriction(float friction) {
    proxy_->friction = friction;
}

Body* Collider::AttachedBody() const {
    return Self().GetInParents<Body>();
}

Bounds Collider::PieceBounds(int piece) const {
    if (shape_.kind != Shape::Kind::Boxes || piece < 0) return WorldBounds();
    // The box's pose is within the object, so the object's pose goes on the left. An index past
    // the last box throws.
    return UnitBox().Placed(Self().WorldPose() * shape_.boxes->at(static_cast<std::size_t>(piece)));
}

void Collider::Reshape(Shape shape) {
    shape_ = std::move(shape);
    proxy_->NoteReshaped();
}

void Collider::OnEnable() {
    WatchTransform();
    proxy_->Enter();
}

void Collider::OnDisable() {
    proxy_->Leave();
}

void Collider::OnTransformChanged() {
    proxy_->NoteMoved();
}

void Collider::OnPlacementChanged() {
    proxy_->NoteReplaced();
}

BoxCollider::BoxCollider(BoxSetup setup) : Collider({Shape::Kind::Box, setup.centre, setup.size}, setup.trigger) {}

SphereCollider::SphereCollider(SphereSetup setup)
    : Collider({Shape::Kind::Sphere, setup.centre, kOne * (2.0f * setup.radius)}, setup.trigger) {}

CapsuleCollider::CapsuleCollider(CapsuleSetup setup)
    : Collider(CapsuleShape(setup.centre, setup.radius, setup.height, setup.axis), setup.trigger) {}

float CapsuleCollider::Height() const {
    return GetShape().size[GetShape().axis];
}

Vec3 CapsuleCollider::Centre() const {
    return GetShape().centre;
}

void CapsuleCollider::Resize(Vec3 centre, float height) {
    const Shape& old = GetShape();
    // The radius is read back from a crosswise axis: for axis 1 that is z, for axis 2 it is x.
    // Heights are compared after clamping, so with radius 0.5 going from 0.4 to 0.8 changes
    // nothing.
    Shape shape = CapsuleShape(centre, 0.5f * old.size[(old.axis + 1) % 3], height, old.axis);
    if (shape.centre != old.centre || shape.size != old.size) Reshape(std::move(shape));
}

MeshCollider::MeshCollider(MeshColliderSetup setup) : Collider(MeshShape(setup), setup.trigger) {}

BoxSetCollider::BoxSetCollider(BoxSetSetup setup) : Collider(BoxSetShape(setup), setup.trigger) {}

}  // namespace Platform
