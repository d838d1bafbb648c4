/*
 * Bullet's contact points are folded into one Contact per pair of colliders, and the list is
 * compared with the previous step's to tell both sides what began, lasts or ended. Gather has to
 * run once after each step and before Report, since it swaps the two lists. Contacts are kept as
 * the collider with the lower serial sees them, and Tell flips them for the other.
 */
#include "platform/physics/world/CollisionTracker.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/physics/world/PhysicsWorld.h"

namespace Platform {
namespace {

/// Metres. Bullet also keeps points that are merely close.
constexpr float kTouchingDistance = 0.02f;

// Velocity from before the step, since the solver has already changed it by the time contacts are
// gathered. Without a body, a collider counts as standing still.
Vec3 VelocityOf(const ColliderProxy& collider) {
    return collider.body ? collider.body->velocityBeforeStep : kZero;
}

}  // namespace

void CollisionTracker::Gather() {
    before_.swap(now_);
    now_.clear();
    for (const btPersistentManifold* manifold : PhysicsWorld::Get().dynamics.Manifolds()) {
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            // A point 0.03 away counts only if the solver pushed on it during the step.
            if (point.getDistance() > kTouchingDistance && point.getAppliedImpulse() == 0.0f) continue;
            AddPoint(ColliderAt(*manifold->getBody0(), point.m_index0),
                     ColliderAt(*manifold->getBody1(), point.m_index1),
                     {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)},
                     point.getAppliedImpulse());
        }
    }
    std::ranges::sort(now_, {}, &ContactPair::key);
}

void CollisionTracker::AddPoint(const ColliderProxy& a, const ColliderProxy& b, ContactPoint point, float impulse) {
    // Each pair of colliders has a manifold of its own, so its points arrive together.
    const float side = a.serial < b.serial ? 1.0f : -1.0f;
    if (now_.empty() || now_.back().key != ContactPair::KeyOf(a, b)) {
        now_.emplace_back(a, b).relativeVelocity = (VelocityOf(b) - VelocityOf(a)) * side;
    }
    Contact& contact = now_.back();
    // Bullet's normal points from b to a. With serials 7 and 3 the side is -1, so it is turned to
    // point at 3, the first.
    point.normal *= side;
    contact.impulse += point.normal * impulse;
    // Points past the fourth are left out, though their impulse is already added.
    if (contact.pointCount < kMaxPoints) contact.points[contact.pointCount++] = point;
}

void CollisionTracker::Report() const {
    ReportChanges(before_, now_, [](const Contact& contact, Phase phase) {
        Tell(contact, true, phase);
        Tell(contact, false, phase);
    });
}

void CollisionTracker::Tell(const Contact& contact, bool toFirst, Phase phase) {
    const float side = toFirst ? 1.0f : -1.0f;
    // A copy to flip, which must outlive the hooks because the collision refers to it.
    auto points = contact.points;
    for (ContactPoint& point : points) point.normal *= side;
    Collision collision{toFirst ? *contact.second : *contact.first, contact.relativeVelocity * side};
    if (phase != Phase::Exit) {
        collision.impulse = contact.impulse * side;
        collision.points = {points.data(), contact.pointCount};
    }
    NotifyOwners(toFirst ? *contact.first : *contact.second, [&](Component& component) {
        if (phase == Phase::Enter) component.OnCollisionEnter(collision);
        if (phase == Phase::Stay && component.Wants(Hook::CollisionStay)) component.OnCollisionStay(collision);
        if (phase == Phase::Exit) component.OnCollisionExit(collision);
    });
}

}  // namespace Platform
