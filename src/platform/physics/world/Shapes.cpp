/*
 * Turns a shape description and a scale into a Bullet shape centred on its own origin, and
 * measures the bounds of such shapes. MakeShape picks the kind; boxes, spheres, capsules and hulls
 * stand alone, while triangle meshes and sets of boxes need data that Bullet merely points at. For
 * those two, an owner struct holds data and shape together, and the pointer handed out keeps the
 * whole owner alive.
 */
#include "platform/physics/world/Shapes.h"

#include <btBulletCollisionCommon.h>

#include "platform/render/MeshData.h"

namespace Platform {
namespace {

// Keeps flat shapes from having no thickness: a size of 0 along an axis becomes 4 millimetres.
constexpr float kSmallestHalfSize = 0.002f;
constexpr float kHullMargin = 0.02f;

// The centre is taken off before scaling: a vertex at 3 with the centre at 1 and a scale of 2
// lands at 4. Both users take the first point's address, so the mesh must have vertices.
std::vector<btVector3> ScaledPoints(const Shape& shape, Vec3 scale) {
    std::vector<btVector3> points;
    points.reserve(shape.mesh->vertices.size());
    for (const Vertex& vertex : shape.mesh->vertices) {
        points.push_back(ToBullet(Scale(vertex.position - shape.centre, scale)));
    }
    return points;
}

/// Bullet only points at the triangles, so they and the shape live and die together.
struct TriangleShape {
    TriangleShape(const Shape& source, Vec3 scale)
        : points(ScaledPoints(source, scale)),
          indices(source.mesh->indices.begin(), source.mesh->indices.end()),
          triangles(source.mesh->TriangleCount(), indices.data(), 3 * sizeof(int), static_cast<int>(points.size()),
                    points.front().m_floats, sizeof(btVector3)),
          shape(&triangles, true) {}

    // Members are built in this order, and each of the last two points into what stands before it.
    // Neither the order nor the address of the struct may change.
    std::vector<btVector3> points;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape;
};

std::shared_ptr<btCollisionShape> MakeHull(const Shape& shape, Vec3 scale) {
    const std::vector<btVector3> points = ScaledPoints(shape, scale);
    auto hull = std::make_shared<btConvexHullShape>(points.front().m_floats, static_cast<int>(points.size()));
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    // Bullet keeps the hull's box with the margin included, so it is worked out again once the
    // margin is set.
    hull->recalcLocalAabb();
    return hull;
}

std::shared_ptr<btCollisionShape> MakeCapsule(Vec3 half, int axis) {
    const float radius = std::max(half[(axis + 1) % 3], half[(axis + 2) % 3]);
    // Bullet wants the length between the centres of the caps. Half sizes of 0.5, 1 and 0.5 along
    // y give a radius of 0.5 and a shaft of 1; a shape no longer than it is wide becomes a ball.
    const float shaft = 2.0f * std::max(half[axis] - radius, 0.0f);
    if (axis == 0) return std::make_shared<btCapsuleShapeX>(radius, shaft);
    if (axis == 2) return std::make_shared<btCapsuleShapeZ>(radius, shaft);
    return std::make_shared<btCapsuleShape>(radius, shaft);
}

/// The boxes live and die with the compound, which only points at them.
struct BoxSetShape {
    BoxSetShape(const Shape& source, Vec3 scale) : compound(false, static_cast<int>(source.boxes->size())) {
        // The compound keeps the address of each box, so the vector must not grow past this and
        // move them.
        boxes.reserve(source.boxes->size());
        for (const Pose& box : *source.boxes) {
            const Vec3 scaled = Scale(box.scale, scale) * 0.5f;
            // A mirrored scale gives negative sizes; the inner Max makes them positive.
            boxes.emplace_back(ToBullet(Max(Max(scaled, -scaled), kOne * kSmallestHalfSize)));
            compound.addChildShape(ToBullet(Scale(box.position - source.centre, scale), box.rotation), &boxes.back());
        }
    }

    std::vector<btBoxShape> boxes;
    btCompoundShape compound;
};

}  // namespace

std::shared_ptr<btCollisionShape> MakeShape(const Shape& shape, Vec3 scale, bool mustBeConvex) {
    const Vec3 scaled = Scale(shape.size, scale) * 0.5f;
    const Vec3 half = Max(Max(scaled, -scaled), kOne * kSmallestHalfSize);
    switch (shape.kind) {
        case Shape::Kind::Box: return std::make_shared<btBoxShape>(ToBullet(half));
        case Shape::Kind::Sphere: return std::make_shared<btSphereShape>(std::max({half.x, half.y, half.z}));
        case Shape::Kind::Capsule: return MakeCapsule(half, shape.axis);
        case Shape::Kind::Hull: return MakeHull(shape, scale);
        case Shape::Kind::Triangles: break;
        case Shape::Kind::Boxes: {
            const auto owner = std::make_shared<BoxSetShape>(shape, scale);
            // Points at the compound but shares ownership of the struct round it.
            return {owner, &owner->compound};
        }
    }
    if (mustBeConvex) return MakeHull(shape, scale);
    const auto owner = std::make_shared<TriangleShape>(shape, scale);
    return {owner, &owner->shape};
}

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(transform, min, max);
    return {FromBullet(min), FromBullet(max)};
}

}  // namespace Platform
