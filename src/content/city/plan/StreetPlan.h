#pragma once

#include "content/city/plan/Path.h"

// The one description of the streets. Their mesh, colliders, road graph, navigation areas and map all come from it.

namespace Corvid::Content::City {

enum class District { Downtown, OldTown, Suburb, Harbour, Beachfront, Park };

struct StreetKind {
    float halfWidth;   ///< From the centre line to the kerb.
    float laneOffset;  ///< From the centre line to the middle of the lane that traffic keeps to.
    bool main;         ///< Has a double centre line, and lights at its crossroads.
};

inline constexpr StreetKind kLane{5.0f, 2.3f, false};
inline constexpr StreetKind kStreet{6.0f, 2.4f, false};
inline constexpr StreetKind kCoastRoad{7.0f, 2.7f, true};
inline constexpr StreetKind kAvenue{8.0f, 2.6f, true};

/// A road from end to end. Wherever two meet there is a junction, and what sticks out beyond the last one is cut off.
struct Road {
    StreetKind kind;
    Path path;
};

/// The first is the coast road, a loop.
std::vector<Road> Roads();

/// The middle of the canal, from sea to sea.
const Path& CanalLine();

District DistrictAt(Vec2 point);

}  // namespace Corvid::Content::City
