#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

class Body;
class ColliderProxy;
struct MeshData;

/// A collider's form, in its object's space.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles, Boxes };

    Kind kind = Kind::Box;
    Vec3 centre;
    Vec3 size;     ///< Of the box round it.
    int axis = 1;  ///< Of a capsule.
    std::shared_ptr<const MeshData> mesh;
    /// Of a set of boxes: each a pose whose scale is its size.
    std::shared_ptr<const std::vector<Pose>> boxes;
};

/// A shape on its object's layer, scaled with its object. It belongs to the nearest body at or above it, or is static.
/// Disabling or destroying one sends no exit; enabling it inside a trigger sends a fresh enter.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    /// 0.6 unless set. A contact rubs with the product of its two sides, so 0 slides along everything.
    void SetFriction(float friction);

    /// Null when static.
    Body* AttachedBody() const;

    /// Also good while it is disabled or inactive.
    Bounds WorldBounds() const { return LocalBounds().Placed(Self().WorldPose()); }
    Bounds LocalBounds() const { return Bounds::Around(shape_.centre, shape_.size * 0.5f); }

    /// Of one box of a set of boxes, which queries take for a collider of its own; of the whole for any other shape, or
    /// for a piece below 0.
    Bounds PieceBounds(int piece) const;

    const Shape& GetShape() const { return shape_; }

protected:
    Collider(Shape shape, bool trigger);
    void Reshape(Shape shape);

private:
    friend class ColliderProxy;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnPlacementChanged() override;

    Shape shape_;
    bool trigger_;
    std::unique_ptr<ColliderProxy> proxy_;
};

struct BoxSetup {
    Vec3 size = kOne;
    Vec3 centre;
    bool trigger = false;
};

class BoxCollider : public Collider {
public:
    using Setup = BoxSetup;
    explicit BoxCollider(BoxSetup setup = {});
};

struct SphereSetup {
    float radius = 0.5f;
    Vec3 centre;
    bool trigger = false;
};

class SphereCollider : public Collider {
public:
    using Setup = SphereSetup;
    explicit SphereCollider(SphereSetup setup = {});
};

struct CapsuleSetup {
    float radius = 0.5f;
    float height = 2.0f;  ///< From tip to tip.
    Vec3 centre;
    int axis = 1;  ///< The local axis that it lies along: 0 x, 1 y, 2 z.
    bool trigger = false;
};

class CapsuleCollider : public Collider {
public:
    using Setup = CapsuleSetup;
    explicit CapsuleCollider(CapsuleSetup setup = {});

    float Height() const;
    Vec3 Centre() const;

    /// Costs nothing when neither has changed.
    void Resize(Vec3 centre, float height);
};

struct MeshColliderSetup {
    std::shared_ptr<const MeshData> mesh;
    bool convex = false;  ///< Its hull instead of its triangles. Under a body it is always the hull.
    bool trigger = false;
};

class MeshCollider : public Collider {
public:
    using Setup = MeshColliderSetup;
    explicit MeshCollider(MeshColliderSetup setup);
};

struct BoxSetSetup {
    std::shared_ptr<const std::vector<Pose>> boxes;  ///< At least one.
    bool trigger = false;
};

/// Many boxes that stay together, far cheaper than a collider each. A query meets each box as it would a BoxCollider of
/// its own: a ray or sphere that starts in one box still meets the others, and SphereCastAll gives a hit for each box.
/// Under a scaled object each box is scaled along its own axes. A solid one is for static scenery.
class BoxSetCollider : public Collider {
public:
    using Setup = BoxSetSetup;
    explicit BoxSetCollider(BoxSetSetup setup);
};

}  // namespace Platform
