#pragma once

#include "core/Prelude.h"
#include "platform/physics/Physics.h"

namespace Corvid {

/// Finds how far a camera has to come in for scenery, people and vehicles to be behind it. Scenery takes in the camera
/// stops, which nothing but a camera meets.
class ObstacleProbe {
public:
    /// Metres from `camera` to the farthest thing that a sphere meets on its way there from `head`, leaving out
    /// `subject` and what is below it. 0 when the view is free. Without `all`, only scenery counts.
    float PullIn(Vec3 head, Vec3 camera, float radius, const Object& subject, bool all = true);

    /// Whether a camera's query counts this hit: no trigger but a camera stop.
    static bool Blocks(const RayHit& hit);

private:
    std::vector<RayHit> hits_;
};

}  // namespace Corvid
