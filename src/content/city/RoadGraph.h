#pragma once

#include <vector>

#include "platform/math/Pose.h"

namespace Corvid::Content::City {

/// The roads as traffic knows them. There are no dead ends, and every junction can be reached from every other.
struct RoadGraph {
    /// A chain of two or more nodes on a street's centre line, at most 20 m apart and on the road's surface.
    struct Path {
        std::vector<Platform::Pose> nodes;  ///< Each faces the next.
        int from = 0;                       ///< The junction before the first node.
        int to = 0;                         ///< The junction after the last.
        float laneOffset = 0.0f;            ///< Metres that a car keeps to the right of the nodes.
        bool twoWay = true;
    };

    struct Way {
        int path = 0;
        bool leaves = true;   ///< The path's first node touches the junction; otherwise its last does.
        Platform::Pose post;  ///< Of the traffic light for cars that arrive by this way. It faces them.
    };

    struct Junction {
        Platform::Vec3 position;
        std::vector<Way> ways;  ///< Three or four, clockwise, so of four the first and third lie opposite.
        bool lights = false;
    };

    std::vector<Path> paths;
    std::vector<Junction> junctions;

    static const RoadGraph& Get();

    /// The shortest drive between the junctions nearest to each of `stops` in turn, as points in the right-hand lane,
    /// at most 20 m apart. Stops are given as (x, any height, z).
    std::vector<Platform::Vec3> Route(const std::vector<Platform::Vec3>& stops) const;
};

}  // namespace Corvid::Content::City
