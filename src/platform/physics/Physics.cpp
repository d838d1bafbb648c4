/*
 * Answers ray, sweep and overlap queries and sets which layers collide. A query first syncs the
 * world through SyncedWorld, so that changes made earlier in the frame count. The overlap queries
 * then narrow the candidates in steps: group and bounds in the collider index, the layer mask, and
 * at last the exact shapes. Lists are sorted before they are returned, because the order in which
 * the index visits colliders depends on how its trees happen to be built.
 */
#include "platform/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/world/PhysicsWorld.h"
#include "platform/physics/world/Shapes.h"

namespace Platform::Physics {
namespace {

// Metres. It turns an infinite length into a finite one, so that the ray's end can be computed;
// nothing farther off is hit.
constexpr float kLongestRay = 100000.0f;

PhysicsWorld& SyncedWorld() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    return world;
}

std::optional<Ray> MakeRay(Vec3 origin, Vec3 direction, float length) {
    const Vec3 unit = direction.Normalized();
    // Written as a negation so that a NaN length fails too. A direction without length is turned
    // away whether it normalizes to zero or to NaN.
    if (!(length > 0.0f) || !origin.IsFinite() || !unit.IsFinite() || unit == kZero) return std::nullopt;
    return Ray{origin, unit, std::min(length, kLongestRay)};
}

std::vector<Collider*> Overlap(const btCollisionShape& shape, const btTransform& transform, LayerMask mask,
                               Triggers triggers) {
    // The probe only points at the shape, which may be a caller's temporary, so it must not
    // outlive this call.
    const PlacedShape probe{&shape, transform, BoundsOf(shape, transform)};
    std::vector<Collider*> found;
    SyncedWorld().index.ForEachNear(probe.bounds, PhysicsWorld::GroupsFor(triggers), [&](const ColliderProxy& other) {
        // The bounds tried in the index may be wider than the collider's own, so only Touch
        // decides. The cheap mask test comes first.
        if (Includes(mask, other.layer) && Touch(probe, other.placed)) found.push_back(&other.owner);
    });
    std::ranges::sort(found, {}, &Collider::Id);
    return found;
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask, Triggers triggers) {
    const auto ray = MakeRay(origin, direction, length);
    if (!ray) return std::nullopt;
    return SyncedWorld().CastRay(*ray, mask, triggers, [](const ColliderProxy&) { return true; });
}

void SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length, std::vector<RayHit>& hits, LayerMask mask,
                   Triggers triggers) {
    // Cleared before the ray is checked, so that a bad ray leaves no hits from an earlier call.
    hits.clear();
    const auto ray = MakeRay(origin, direction, length);
    if (!ray) return;
    SyncedWorld().CastSphere(*ray, radius, mask, triggers, [&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->Id()); });
}

std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
    return Overlap(btSphereShape(radius), ToBullet(centre, {}), mask, triggers);
}

std::vector<ColliderPiece> OverlapSpherePieces(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
    const btSphereShape sphere(radius);
    const btTransform transform = ToBullet(centre, {});
    const PlacedShape probe{&sphere, transform, BoundsOf(sphere, transform)};
    std::vector<ColliderPiece> found;
    SyncedWorld().index.ForEachNear(probe.bounds, PhysicsWorld::GroupsFor(triggers), [&](const ColliderProxy& other) {
        if (!Includes(mask, other.layer)) return;
        // A collider is listed once for each piece touched: boxes 0 and 3 of one set give two
        // entries.
        ForEachPiece(other.placed, [&](const PlacedShape& piece, int index) {
            if (Touch(probe, piece)) found.push_back({&other.owner, index});
        });
    });
    std::ranges::sort(found, {},
                      [](const ColliderPiece& piece) { return std::pair(piece.collider->Id(), piece.piece); });
    return found;
}

std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask mask, Triggers triggers) {
    return Overlap(btBoxShape(ToBullet(halfSize)), ToBullet(centre, rotation), mask, triggers);
}

void SetLayersMeet(int a, int b, bool meet) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Without a change there is nothing to re-enter, which spares the search through the whole
    // index below.
    if (Includes(world.dynamics.LayersMeeting(a), b) == meet) return;
    world.dynamics.SetLayersMeet(a, b, meet);

    // Gathered first and replaced afterwards: NoteReplaced takes a collider out of the index,
    // which must not change while it is being searched.
    std::vector<ColliderProxy*> affected;
    const auto everywhere = [](const Bounds&) { return true; };
    world.index.Search(ColliderIndex::kAll, everywhere, [&](ColliderProxy& collider) {
        if (collider.layer == a || collider.layer == b) affected.push_back(&collider);
    });
    for (ColliderProxy* collider : affected) collider->NoteReplaced();
}

}  // namespace Platform::Physics
