/*
 * Turns the street map into a graph of paths and junctions, and finds drives through it. Get
 * builds the graph once, and paths and junctions keep the map's order because they refer to each
 * other by index. Route goes from stop to stop: for each goal WaysTowards works out which way to
 * take from every junction, and Route follows these ways and collects points in the lane.
 */
#include "content/city/RoadGraph.h"

#include "content/city/plan/StreetMap.h"

namespace Corvid::Content::City {
namespace {

constexpr float kNodeSpacing = 17.0f;
constexpr float kPostFromKerb = 1.3f;

RoadGraph::Path PathAlong(const Street& street) {
    RoadGraph::Path path{.from = street.from, .to = street.to, .laneOffset = street.kind.laneOffset};
    // Rounding up keeps the gaps within kNodeSpacing. A 40 m street gets 3 steps and so 4 nodes,
    // 13.3 m apart, with one at each end.
    const int steps = CeilToInt((street.end - street.start) / kNodeSpacing);
    for (int step = 0; step <= steps; ++step) {
        const float along = Lerp(street.start, street.end, static_cast<float>(step) / steps);
        path.nodes.push_back(At(street.Point(along), Bearing(street.path.HeadingAt(along))));
    }
    return path;
}

RoadGraph::Junction JunctionOf(const StreetMap& map, const Junction& junction) {
    RoadGraph::Junction result{Lift(junction.position, kStreetLevel)};
    for (const Way way : junction.ways) {
        const StreetKind kind = map.StreetOf(way).kind;
        const float along = map.Start(way) + kCrossingLength + 0.6f;
        // The way is measured outwards from the junction, so the negative side is the right-hand
        // kerb for cars coming in, and the outward heading turns the post towards them.
        const Vec3 foot = map.Point(way, along, -kind.halfWidth - kPostFromKerb) + kUp * kKerbHeight;
        result.ways.push_back({way.street, way.forward, At(foot, Bearing(map.HeadingAt(way, along)))});
        // One main street among four ways is enough; a junction of three gets no lights.
        result.lights |= kind.main && junction.ways.size() == 4;
    }
    return result;
}

/// For each junction, the way by which to leave it for `goal`.
std::vector<RoadGraph::Way> WaysTowards(const RoadGraph& graph, int goal) {
    // The search spreads outwards from the goal, so one run serves every start. The goal's own
    // entry keeps its default and must not be followed.
    std::vector<RoadGraph::Way> ways(graph.junctions.size());
    std::vector<float> distances(graph.junctions.size(), kInfinity);
    distances[goal] = 0.0f;
    for (std::vector<int> open{goal}; !open.empty(); open.erase(open.begin())) {
        const RoadGraph::Junction& here = graph.junctions[open.front()];
        for (const RoadGraph::Way& way : here.ways) {
            const int next = way.leaves ? graph.paths[way.path].to : graph.paths[way.path].from;
            // Length is counted straight from junction to junction, not along the path's bends.
            const float distance = distances[open.front()] + Distance(here.position, graph.junctions[next].position);
            // Only a strictly shorter distance goes on. A junction may be queued again when a
            // better way turns up, but equal ones cannot circle for ever.
            if (distance >= distances[next]) continue;
            distances[next] = distance;
            // The search came from here to next, and the drive goes the other way, so the
            // direction is flipped.
            ways[next] = {way.path, !way.leaves};
            open.push_back(next);
        }
    }
    return ways;
}

}  // namespace

const RoadGraph& RoadGraph::Get() {
    static const RoadGraph graph = [] {
        const StreetMap& map = StreetMap::Get();
        RoadGraph result;
        for (const Street& street : map.streets) result.paths.push_back(PathAlong(street));
        for (const City::Junction& junction : map.junctions) result.junctions.push_back(JunctionOf(map, junction));
        return result;
    }();
    return graph;
}

std::vector<Vec3> RoadGraph::Route(const std::vector<Vec3>& stops) const {
    const auto nearest = [&](Vec3 point) {
        const auto distance = [&](const Junction& junction) { return (junction.position - point).Flat().Length(); };
        return static_cast<int>(std::ranges::min_element(junctions, {}, distance) - junctions.begin());
    };
    std::vector<Vec3> points;
    // An empty list of stops throws here. The first stop is its own goal and adds no points, and
    // neither does a stop that shares its junction with the one before.
    int at = nearest(stops.at(0));
    for (const Vec3 stop : stops) {
        const int goal = nearest(stop);
        const std::vector<Way> ways = WaysTowards(*this, goal);
        while (at != goal) {
            const Way& way = ways[at];
            const Path& path = paths[way.path];
            const std::size_t count = path.nodes.size();
            // Against the path's direction the nodes are taken from last to first. They still face
            // the old way, so the driver's right is their left and the offset changes sign.
            const auto lane = [&](std::size_t i) {
                return path.nodes[way.leaves ? i : count - 1 - i].ToOuter(
                    kRight * (way.leaves ? path.laneOffset : -path.laneOffset));
            };
            // One extra point rounds the turn: the middle between the two lane ends, drawn a
            // quarter of the way to the junction. From (2, -10) to (10, -2) around (0, 0), that is
            // (4.5, -4.5).
            if (!points.empty())
                points.push_back(Lerp(Lerp(points.back(), lane(0), 0.5f), junctions[at].position, 0.25f));
            for (std::size_t i = 0; i < count; ++i) points.push_back(lane(i));
            at = way.leaves ? path.to : path.from;
        }
    }
    return points;
}

}  // namespace Corvid::Content::City
