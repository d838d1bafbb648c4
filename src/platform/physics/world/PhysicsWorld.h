#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/Current.h"
#include "platform/physics/Joint.h"
#include "platform/physics/world/ColliderIndex.h"
#include "platform/physics/world/CollisionTracker.h"
#include "platform/physics/world/Dynamics.h"
#include "platform/physics/world/TriggerTracker.h"
#include "platform/physics/world/WheelSolver.h"
#include "platform/scene/LiveList.h"

namespace Platform {

/// The engine's physics. Components queue themselves when they change, and are caught up with before a query or step.
class PhysicsWorld : public Current<PhysicsWorld> {
public:
    /// Moves the bodies on by one step and writes their poses to their objects.
    void Simulate();

    /// Sends the trigger and collision hooks of the step that has just been simulated.
    void ReportContacts();

    void Queue(Collider& collider) { staleColliders_.emplace_back(collider); }
    void Queue(Body& body) { staleBodies_.emplace_back(body); }
    void Sync();

    std::uint32_t NextSerial() { return ++lastSerial_; }
    void DropJointsOf(const BodyProxy& body);

    /// The nearest hit among the colliders that `accepts` lets through.
    template <class Filter>
    std::optional<RayHit> CastRay(Ray ray, LayerMask mask, Triggers sees, Filter&& accepts) const {
        std::optional<RayHit> nearest;
        const RayProbe probe(ray);
        const auto reaches = [&](const Bounds& bounds) { return probe.Reaches(bounds, ray.length); };
        index.Search(GroupsFor(sees), reaches,
                     [&](const ColliderProxy& collider) { TryRay(ray, mask, accepts, collider, nearest); });
        return nearest;
    }

    /// What a search within `box` comes to, for CastRayAmong.
    void GatherNear(const Bounds& box, Triggers sees, std::vector<ColliderIndex::Leaf>& leaves) const {
        leaves.clear();
        const auto overlaps = [&](const Bounds& bounds) { return bounds.Overlaps(box); };
        index.SearchLeaves(GroupsFor(sees), overlaps, [&](ColliderProxy& collider, const Bounds& bounds) {
            leaves.push_back({&collider, bounds});
        });
    }

    /// As CastRay, with the same hit, for a ray that lies within the box that `leaves` were gathered in: so that many
    /// short rays in one place search the index once.
    template <class Filter>
    std::optional<RayHit> CastRayAmong(std::span<const ColliderIndex::Leaf> leaves, Ray ray, LayerMask mask,
                                       Filter&& accepts) const {
        std::optional<RayHit> nearest;
        const RayProbe probe(ray);
        for (const auto& [collider, bounds] : leaves) {
            if (probe.Reaches(bounds, ray.length)) TryRay(ray, mask, accepts, *collider, nearest);
        }
        return nearest;
    }

    template <class Visit>
    void CastSphere(const Ray& ray, float radius, LayerMask mask, Triggers sees, Visit&& visit) const {
        const RayProbe probe(ray);
        const auto reaches = [&](const Bounds& bounds) { return SphereReaches(probe, ray, radius, bounds); };
        index.Search(GroupsFor(sees), reaches,
                     [&](const ColliderProxy& collider) { TrySphere(probe, ray, radius, mask, collider, visit); });
    }

    /// As CastSphere, with the same hits, for a sweep that lies within the box that `leaves` were gathered in.
    template <class Visit>
    void CastSphereAmong(std::span<const ColliderIndex::Leaf> leaves, const Ray& ray, float radius, LayerMask mask,
                         Visit&& visit) const {
        const RayProbe probe(ray);
        for (const auto& [collider, bounds] : leaves) {
            if (SphereReaches(probe, ray, radius, bounds)) TrySphere(probe, ray, radius, mask, *collider, visit);
        }
    }

    static ColliderIndex::Groups GroupsFor(Triggers sees) {
        return sees == Triggers::Hit ? ColliderIndex::kAll : ColliderIndex::kSolids;
    }

    Dynamics dynamics;
    ColliderIndex index;
    TriggerTracker triggers;
    WheelSolver wheels;
    LiveList<Body> bodies;
    LiveList<Joint> joints;

private:
    template <class Filter>
    static void TryRay(Ray& ray, LayerMask mask, Filter& accepts, const ColliderProxy& collider,
                       std::optional<RayHit>& nearest) {
        if (!Includes(mask, collider.layer) || !accepts(collider)) return;
        const auto hit = Platform::CastRay(ray, collider.placed);
        if (!hit) return;
        nearest = hit;
        nearest->collider = &collider.owner;
        ray.length = hit->distance;
    }

    static bool SphereReaches(const RayProbe& probe, const Ray& ray, float radius, const Bounds& bounds) {
        return probe.Reaches({bounds.min - kOne * radius, bounds.max + kOne * radius}, ray.length);
    }

    template <class Visit>
    static void TrySphere(const RayProbe& probe, const Ray& ray, float radius, LayerMask mask,
                          const ColliderProxy& collider, Visit& visit) {
        if (!Includes(mask, collider.layer)) return;
        ForEachPiece(collider.placed, [&](const PlacedShape& piece, int index) {
            if (!SphereReaches(probe, ray, radius, piece.bounds)) return;
            auto hit = Platform::CastSphere(ray, radius, piece);
            if (!hit) return;
            hit->collider = &collider.owner;
            hit->piece = index;
            visit(*hit);
        });
    }

    void WritePoses();

    CollisionTracker collisions_;
    Refs<Collider> staleColliders_;
    Refs<Body> staleBodies_;
    std::vector<BodyProxy*> simulated_;
    std::uint32_t lastSerial_ = 0;
};

}  // namespace Platform
