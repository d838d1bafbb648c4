#pragma once

#include <array>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/world/ContactPair.h"

namespace Platform {

/// Turns Bullet's contact points into the collision hooks of pairs of colliders.
class CollisionTracker {
public:
    /// Finds this step's pairs, without calling into the game.
    void Gather();
    void Report() const;

private:
    static constexpr std::size_t kMaxPoints = 4;

    /// As the first collider sees it.
    struct Contact : ContactPair {
        using ContactPair::ContactPair;

        Vec3 relativeVelocity;
        Vec3 impulse;
        std::array<ContactPoint, kMaxPoints> points;
        std::size_t pointCount = 0;
    };

    void AddPoint(const ColliderProxy& a, const ColliderProxy& b, ContactPoint point, float impulse);
    static void Tell(const Contact& contact, bool toFirst, Phase phase);

    std::vector<Contact> before_;
    std::vector<Contact> now_;
};

}  // namespace Platform
