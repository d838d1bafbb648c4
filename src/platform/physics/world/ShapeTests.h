#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <algorithm>
#include <array>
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

/// A ray's direction that changes by less than this along an axis runs parallel to it.
inline constexpr float kParallelRate = 1e-9f;

/// The stretch of `ray` that lies within `box`.
std::optional<RaySpan> Clip(const Ray& ray, const Bounds& box);

/// A ray made ready to be tried against the many boxes of a search. It reaches every box that Clip finds it in, and may
/// reach one that the ray only grazes, since it multiplies where Clip divides.
class RayProbe {
public:
    explicit RayProbe(const Ray& ray) {
        for (int axis = 0; axis < 3; ++axis) {
            const float rate = ray.direction[axis];
            origin_[axis] = ray.origin[axis];
            across_[axis] = !(std::abs(rate) < kParallelRate);
            ahead_[axis] = rate > 0.0f;
            inverse_[axis] = across_[axis] ? 1.0f / rate : 0.0f;
        }
    }

    /// Within the first `length` metres.
    bool Reaches(const Bounds& box, float length) const {
        float enter = 0.0f;
        float leave = length;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = box.min[axis] - origin_[axis];
            const float high = box.max[axis] - origin_[axis];
            if (!across_[axis]) {
                if (low > 0.0f || high < 0.0f) return false;
                continue;
            }
            enter = std::max(enter, (ahead_[axis] ? low : high) * inverse_[axis]);
            leave = std::min(leave, (ahead_[axis] ? high : low) * inverse_[axis]);
        }
        // A product and a quotient differ by a few parts in ten million.
        return enter <= leave * (1.0f + kSlack);
    }

private:
    static constexpr float kSlack = 1e-5f;

    std::array<float, 3> origin_{};
    std::array<float, 3> inverse_{};
    std::array<bool, 3> across_{};
    std::array<bool, 3> ahead_{};
};

/// Visits each box of a set of boxes, placed in the world, with its index; or the shape itself as piece 0.
template <class Visit>
void ForEachPiece(const PlacedShape& placed, Visit&& visit) {
    if (!placed.shape->isCompound()) return visit(placed, 0);
    const auto& compound = static_cast<const btCompoundShape&>(*placed.shape);
    for (int child = 0; child < compound.getNumChildShapes(); ++child) {
        const btCollisionShape& shape = *compound.getChildShape(child);
        const btTransform transform = placed.transform * compound.getChildTransform(child);
        btVector3 min;
        btVector3 max;
        shape.getAabb(transform, min, max);
        visit(PlacedShape{&shape, transform, {FromBullet(min), FromBullet(max)}}, child);
    }
}

/// Two triangle meshes never touch. A set of boxes touches what one of its boxes touches.
bool Touch(const PlacedShape& a, const PlacedShape& b);

/// Both miss a shape that they start in, and give the nearest of the boxes of a set, each tried as a shape of its own.
std::optional<RayHit> CastRay(const Ray& ray, const PlacedShape& target);
std::optional<RayHit> CastSphere(const Ray& ray, float radius, const PlacedShape& target);

}  // namespace Platform
