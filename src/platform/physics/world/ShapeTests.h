#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <optional>

#include "platform/physics/Physics.h"
#include "platform/physics/world/BulletMath.h"

// Exact tests against one shape. The hits that they give name no collider yet.
namespace Platform {

struct PlacedShape {
    const btCollisionShape* shape = nullptr;
    btTransform transform = btTransform::getIdentity();
    Bounds bounds;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of unit length.
    float length = 0.0f;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A stretch of a ray, as distances from its origin.
struct RaySpan {
    float enter = 0.0f;
    float leave = 0.0f;
    int face = -1;  ///< The axis across which it enters; -1 when it starts inside.
};

/// The stretch of `ray` that lies within `box`.
std::optional<RaySpan> Clip(const Ray& ray, const Bounds& box);

/// Two triangle meshes never touch.
bool Touch(const PlacedShape& a, const PlacedShape& b);

/// Both miss a shape that they start in.
std::optional<RayHit> CastRay(const Ray& ray, const PlacedShape& target);
std::optional<RayHit> CastSphere(const Ray& ray, float radius, const PlacedShape& target);

}  // namespace Platform
