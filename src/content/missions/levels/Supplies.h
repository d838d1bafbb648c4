#pragma once

#include "content/missions/Levels.h"
#include "core/pickups/Items.h"

namespace Corvid::Content {

/// A pickup that lies about during a fight, since the shop is shut.
struct Supply {
    Items kind;
    Vec2 at;         ///< In the frame of the ground.
    int weapon = 0;  ///< Of a magazine.
};

/// `supplies` under one root, which stands at `ground`.
Template SuppliesAt(const Backstage& backstage, const Pose& ground, const std::vector<Supply>& supplies);

}  // namespace Corvid::Content
