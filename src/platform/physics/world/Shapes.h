#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/world/BulletMath.h"

namespace Platform {

/// A Bullet shape about the centre of `shape`, with `scale` baked in.
std::shared_ptr<btCollisionShape> MakeShape(const Shape& shape, Vec3 scale, bool mustBeConvex);

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform);

}  // namespace Platform
