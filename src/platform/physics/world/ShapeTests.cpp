/*
 * Decides whether two placed shapes touch, and where a ray or a moving sphere first meets one.
 * Touch and both casts take a set of boxes apart first and call themselves again on its pieces, so
 * the later steps see single shapes. Touch then picks a box, mesh or general convex test, and
 * ConvexTouch has the last word unless bounds settle it sooner. The casts shorten the ray with
 * Clip, then turn the place found on that stretch back into a distance from the ray's own origin.
 */
#include "platform/physics/world/ShapeTests.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/world/Shapes.h"

namespace Platform {
namespace {

/// Metres by which a clipped ray or box reaches beyond the bounds that it was clipped to.
constexpr float kClearance = 0.1f;

bool IsBox(const PlacedShape& placed) {
    return placed.shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

// The cast is unchecked, so callers must have ruled out sets and meshes first, as Touch does.
const btConvexShape& Convex(const PlacedShape& placed) {
    return static_cast<const btConvexShape&>(*placed.shape);
}

// In the box's own space, centred on its origin. Bullet stores the half size less the margin, so
// the margin is asked for to get the full extent.
Bounds LocalBox(const PlacedShape& box) {
    return Bounds::Around(kZero, FromBullet(static_cast<const btBoxShape&>(*box.shape).getHalfExtentsWithMargin()));
}

/// `b` stands at `relative` in the space of `a`.
bool ConvexTouch(const btConvexShape& a, const btConvexShape& b, const btTransform& relative) {
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&a, btTransform::getIdentity(), &b, relative, {1, 0, 0}, result);
    // Distance measures between the shapes without their margins, which are added back here.
    // Spheres of radius 0.5 and 0.3 are mere points to it: with centres 0.7 apart they touch, as
    // 0.7 is at most 0.8.
    return !apart || result.distance <= a.getMargin() + b.getMargin();
}

/// Only the piece of the box round the other shape is tested, which keeps a box the size of the sea quick and exact.
bool BoxTouch(const PlacedShape& box, const PlacedShape& other) {
    btTransform relative = box.transform.inverseTimes(other.transform);
    const Bounds whole = LocalBox(box);
    const Bounds reach = BoundsOf(*other.shape, relative);
    if (!whole.Overlaps(reach)) return false;
    if (whole.Contains(reach.min) && whole.Contains(reach.max)) return true;

    // Take a box of half size 1000 and a ball of radius 0.5 centred at y = 1000.4. The ball spans
    // 999.9 to 1000.9, so the piece spans 999.8 to 1000 in y. The clearance keeps the cut faces
    // away from the ball, so that it can only meet real ones.
    const Bounds piece{whole.Nearest(reach.min - kOne * kClearance), whole.Nearest(reach.max + kOne * kClearance)};
    btBoxShape pieceShape(ToBullet(piece.HalfSize()));
    // Setting the margin leaves the outer size alone; at zero the corners are square rather than
    // rounded in ConvexTouch.
    pieceShape.setMargin(0.0f);
    // The piece is modelled about its own centre, so the other shape has to shift by as much. Its
    // rotation stays, since the piece keeps the box's axes.
    relative.getOrigin() -= ToBullet(piece.Centre());
    return ConvexTouch(pieceShape, Convex(other), relative);
}

bool MeshTouch(const PlacedShape& mesh, const PlacedShape& other) {
    struct Search : btTriangleCallback {
        const btConvexShape* shape = nullptr;
        btTransform meshToShape;
        bool found = false;

        void processTriangle(btVector3* corners, int, int) override {
            // The callback has no way to end Bullet's walk, so the triangles left after a find are
            // passed over here.
            if (found) return;
            btTriangleShape triangle(meshToShape * corners[0], meshToShape * corners[1], meshToShape * corners[2]);
            // A triangle has Bullet's default margin otherwise, and would touch things that are
            // merely near it.
            triangle.setMargin(0.0f);
            found = ConvexTouch(*shape, triangle, btTransform::getIdentity());
        }
    } search;
    search.shape = &Convex(other);
    search.meshToShape = other.transform.inverseTimes(mesh.transform);
    // The walk over the triangles wants its box in the mesh's space, while the triangles
    // themselves are tested in the space of the shape.
    const Bounds reach = BoundsOf(*other.shape, search.meshToShape.inverse());
    static_cast<const btConcaveShape*>(mesh.shape)
        ->processAllTriangles(&search, ToBullet(reach.min), ToBullet(reach.max));
    return search.found;
}

// A radius of 0 asks about a single point.
bool StartsIn(Vec3 centre, float radius, const PlacedShape& target) {
    const Bounds bounds = Bounds::Around(centre, kOne * radius);
    if (!bounds.Overlaps(target.bounds)) return false;
    const btSphereShape sphere(radius);
    return Touch({&sphere, ToBullet(centre, {}), bounds}, target);
}

/// Bullet's own cast only approaches a box's face and normal, which is not steady enough under a wheel.
std::optional<RayHit> CastRayAtBox(const Ray& ray, const PlacedShape& box) {
    const btMatrix3x3& basis = box.transform.getBasis();
    const Ray local{FromBullet(box.transform.invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * basis), ray.length};
    const auto span = Clip(local, LocalBox(box));
    // A face of -1 means that the ray starts inside, which counts as a miss. A start exactly on a
    // face that it enters by is still a hit, at distance 0.
    if (!span || span->face < 0) return std::nullopt;
    // The face's normal opposes the ray: one that runs down the box's y axis enters by the top,
    // and gets the positive y axis.
    const Vec3 normal = FromBullet(basis.getColumn(span->face)) * -Sign(local.direction[span->face]);
    return RayHit{.point = ray.At(span->enter), .normal = normal, .distance = span->enter};
}

/// Bullet's casts lose precision with length, so they get only the stretch near their target.
std::optional<RaySpan> StretchNear(const Ray& ray, float radius, const Bounds& target) {
    // With a radius of 0 and bounds from 500 to 502 along the ray, the stretch runs from 499.9 to
    // 502.1. The radius is added because a sphere's centre is still that far off when it touches.
    return Clip(ray, Bounds::Around(target.Centre(), target.HalfSize() + kOne * (radius + kClearance)));
}

/// Bullet's casts report which object they hit, and insist on being given one.
const btCollisionObject* Nobody() {
    static const btCollisionObject nobody;
    return &nobody;
}

}  // namespace

// Narrows the stretch from 0 to the ray's length by one pair of faces at a time, and gives nothing
// once it is empty. Boxes behind the origin or beyond the length drop out that way too.
std::optional<RaySpan> Clip(const Ray& ray, const Bounds& box) {
    RaySpan span{.leave = ray.length};
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - ray.origin[axis];
        const float high = box.max[axis] - ray.origin[axis];
        const float rate = ray.direction[axis];
        // Dividing by such a rate would be useless; the ray stays between the two faces for its
        // whole length or never is.
        if (std::abs(rate) < kParallelRate) {
            if (low > 0.0f || high < 0.0f) return std::nullopt;
            continue;
        }
        const float enter = (rate > 0.0f ? low : high) / rate;
        // Equality matters: a ray that starts on a face has an entry of 0, and must still record
        // that face.
        if (enter >= span.enter) span = {enter, span.leave, axis};
        span.leave = std::min(span.leave, (rate > 0.0f ? high : low) / rate);
        if (span.enter > span.leave) return std::nullopt;
    }
    return span;
}

namespace {

/// The nearest of the hits that `cast` gives on the boxes of a set.
template <class Cast>
std::optional<RayHit> NearestPiece(const PlacedShape& set, Cast&& cast) {
    std::optional<RayHit> nearest;
    ForEachPiece(set, [&](const PlacedShape& piece, int index) {
        auto hit = cast(piece);
        // Of two pieces at the same distance the earlier one stays.
        if (!hit || (nearest && nearest->distance <= hit->distance)) return;
        nearest = hit;
        nearest->piece = index;
    });
    return nearest;
}

bool AnyPieceTouches(const PlacedShape& set, const PlacedShape& other) {
    bool found = false;
    ForEachPiece(set, [&](const PlacedShape& piece, int) { found = found || Touch(piece, other); });
    return found;
}

}  // namespace

bool Touch(const PlacedShape& a, const PlacedShape& b) {
    if (!a.bounds.Overlaps(b.bounds)) return false;
    if (a.shape->isCompound()) return AnyPieceTouches(a, b);
    if (b.shape->isCompound()) return AnyPieceTouches(b, a);
    if (a.shape->isConcave()) return b.shape->isConvex() && MeshTouch(a, b);
    if (b.shape->isConcave()) return MeshTouch(b, a);
    // Of two boxes the larger is the one to be cut down to a piece. Sets and meshes have been
    // dealt with by now, as BoxTouch and ConvexTouch need a convex partner.
    const bool aIsLarger = a.bounds.Size().LengthSquared() > b.bounds.Size().LengthSquared();
    if (IsBox(a) && (aIsLarger || !IsBox(b))) return BoxTouch(a, b);
    if (IsBox(b)) return BoxTouch(b, a);
    return ConvexTouch(Convex(a), Convex(b), a.transform.inverseTimes(b.transform));
}

std::optional<RayHit> CastRay(const Ray& ray, const PlacedShape& target) {
    if (target.shape->isCompound())
        return NearestPiece(target, [&](const PlacedShape& piece) { return CastRay(ray, piece); });
    if (IsBox(target)) return CastRayAtBox(ray, target);
    const auto span = StretchNear(ray, 0.0f, target.bounds);
    // A mesh is a surface without an inside, so the start is tested against convex shapes only.
    if (!span || (target.shape->isConvex() && StartsIn(ray.origin, 0.0f, target))) return std::nullopt;

    const btTransform from = ToBullet(ray.At(span->enter), {});
    const btTransform to = ToBullet(ray.At(span->leave), {});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(Nobody()), target.shape, target.transform,
                                    result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction is of the stretch, not of the ray: halfway from 499.9 to 502.1 is 501.
    const float distance = Lerp(span->enter, span->leave, result.m_closestHitFraction);
    return RayHit{
        .point = ray.At(distance), .normal = FromBullet(result.m_hitNormalWorld).Normalized(), .distance = distance};
}

// The distance is how far the centre travels, while the point is where the surfaces meet. A sphere
// of radius 0.5 dropped from 10 metres above a floor gives 9.5, with the point on the floor.
// Unlike in CastRay, the start is tested against meshes too.
std::optional<RayHit> CastSphere(const Ray& ray, float radius, const PlacedShape& target) {
    if (target.shape->isCompound())
        return NearestPiece(target, [&](const PlacedShape& piece) { return CastSphere(ray, radius, piece); });
    const auto span = StretchNear(ray, radius, target.bounds);
    if (!span || StartsIn(ray.origin, radius, target)) return std::nullopt;

    const btSphereShape sphere(radius);
    const btTransform from = ToBullet(ray.At(span->enter), {});
    const btTransform to = ToBullet(ray.At(span->leave), {});
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, const_cast<btCollisionObject*>(Nobody()), target.shape,
                                        target.transform, result, 0.0f);
    if (!result.hasHit()) return std::nullopt;
    return RayHit{.point = FromBullet(result.m_hitPointWorld),
                  .normal = FromBullet(result.m_hitNormalWorld).Normalized(),
                  .distance = Lerp(span->enter, span->leave, result.m_closestHitFraction)};
}

}  // namespace Platform
