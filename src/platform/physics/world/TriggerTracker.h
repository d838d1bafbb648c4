#pragma once

#include <vector>

#include "platform/physics/world/ContactPair.h"

namespace Platform {

/// Knows which colliders are inside which triggers. Only pairs with a side that has moved are tested again.
class TriggerTracker {
public:
    void NoteMoved(ColliderProxy& collider);

    /// Finds this step's pairs, without calling into the game.
    void Gather();
    void Report() const;

private:
    void GatherAround(const ColliderProxy& collider);

    Refs<Collider> moved_;
    std::vector<ContactPair> before_;
    std::vector<ContactPair> now_;
};

}  // namespace Platform
