#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace Platform {

class Body;
struct MeshData;

/// A shape on its object's layer, scaled with its object. It belongs to the nearest body at or above it, or is static.
/// Disabling or destroying one sends no exit; enabling it inside a trigger sends a fresh enter.
class Collider : public Component {
public:
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    /// 0.6 unless set. A contact rubs with the product of its two sides, so 0 slides along everything.
    void SetFriction(float friction);

    /// Null when static.
    Body* AttachedBody() const;

    /// Also good while it is disabled or inactive.
    Bounds WorldBounds() const { return LocalBounds().Placed(Self().WorldPose()); }
    virtual Bounds LocalBounds() const = 0;

protected:
    explicit Collider(bool trigger) : trigger_(trigger) {}

private:
    bool trigger_;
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
    Bounds LocalBounds() const override;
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
    Bounds LocalBounds() const override;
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
    Bounds LocalBounds() const override;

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
    Bounds LocalBounds() const override;
};

}  // namespace Platform
