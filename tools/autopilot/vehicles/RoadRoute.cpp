/*
 * Plans the points a vehicle follows from where it stands to a place, keeping to the lanes of the
 * road graph. LanesBy finds the lanes near both ends, Between joins a lane at the start to one at
 * the end, and RoadRoute keeps the cheapest of these pairings. OpenRoute then covers the ground
 * between the streets and the two ends. Costs are in metres, so a penalty is the detour that is
 * worth making to avoid it. Nothing is kept from one call to the next.
 */
#include "autopilot/vehicles/RoadRoute.h"

#include "content/city/RoadGraph.h"
#include "core/Prelude.h"
#include "core/hub/Layer.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"

namespace Corvid {
namespace {

using Content::City::RoadGraph;
using Route = std::vector<Vec3>;

// Metres.
constexpr float kHalfWidth = 1.3f;
constexpr float kBumperHeight = 0.9f;
constexpr float kCornerBerth = 2.2f;
constexpr float kInStreet = 7.0f;  ///< From a lane.
constexpr float kTurningRoundCost = 120.0f;
constexpr float kWrongWayCost = 2000.0f;
constexpr float kHiddenCost = 25.0f;  ///< Of a street that lies behind a wall.

bool IsClear(Vec3 from, Vec3 to) {
    // Three parallel rays at bumper height sweep a corridor 2.6 metres wide, in which only the
    // scenery layer counts as an obstacle.
    const Vec3 side = Cross(kUp, to - from).Normalized() * kHalfWidth;
    return std::ranges::none_of(std::array{-side, kZero, side}, [&](Vec3 offset) {
        const Vec3 eye = from + offset + kUp * kBumperHeight;
        return Physics::Raycast(eye, to - from, Distance(from, to), MaskOf(Layer::kScenery)).has_value();
    });
}

float LengthOf(const Route& route) {
    float length = 0.0f;
    for (std::size_t i = 1; i < route.size(); ++i) length += Distance(route[i - 1], route[i]);
    return length;
}

Vec3 NearestOn(Vec3 from, Vec3 to, Vec3 point) {
    // Along a stretch from 0 to 10, a place beside 4 gives 40 / 100 = 0.4 of the way. The two ends
    // must differ, as their squared distance is the divisor.
    return Lerp(from, to, Dot(point - from, to - from) / DistanceSquared(from, to));
}

/// One side of a street, cut in two at the point of it that is nearest to some place.
struct Lane {
    int path = 0;
    bool forward = true;
    int from = 0, to = 0;  ///< Junctions.
    Route before, after;
    Vec3 point, heading;
};

Lane LaneBy(int index, bool forward, Vec3 place) {
    const RoadGraph::Path& path = RoadGraph::Get().paths[index];
    Route points;
    // The backward lane takes the offset on the other side and is then reversed, so both lists run
    // in the direction of travel.
    for (const Pose& node : path.nodes) points.push_back(node.ToOuter(kRight * (forward ? 1 : -1) * path.laneOffset));
    if (!forward) std::ranges::reverse(points);

    // Index of the node that ends the nearest stretch, so a path needs at least two nodes. If the
    // place is nearest to the stretch between nodes 1 and 2 of four, `before` holds 0 and 1, and
    // `after` holds 2 and 3.
    std::size_t next = 1;
    const auto nearest = [&](std::size_t i) { return NearestOn(points[i - 1], points[i], place); };
    for (std::size_t i = 2; i < points.size(); ++i) {
        if (Distance(nearest(i), place) < Distance(nearest(next), place)) next = i;
    }
    return {index,
            forward,
            forward ? path.from : path.to,
            forward ? path.to : path.from,
            {points.begin(), points.begin() + next},
            {points.begin() + next, points.end()},
            nearest(next),
            (points[next] - points[next - 1]).Normalized()};
}

/// Both sides of each street by which `place` may be reached: one, or at a junction several.
std::vector<Lane> LanesBy(Vec3 place) {
    std::vector<std::pair<float, int>> streets;
    for (int path = 0; path < std::ssize(RoadGraph::Get().paths); ++path) {
        const Vec3 point = Lerp(LaneBy(path, true, place).point, LaneBy(path, false, place).point, 0.5f);
        // A street 5 metres away behind a wall scores 30. It is dropped if an open one lies at 20,
        // since 30 exceeds 20 + 7.
        streets.emplace_back(Distance(point, place) + (IsClear(place, point) ? 0.0f : kHiddenCost), path);
    }
    std::ranges::sort(streets);
    std::vector<Lane> lanes;
    for (const auto& [cost, path] : streets) {
        if (cost > streets.front().first + kInStreet) break;
        for (const bool forward : {true, false}) lanes.push_back(LaneBy(path, forward, place));
    }
    return lanes;
}

Route Between(const Lane& start, const Lane& end) {
    Route route{start.point};
    const auto append = [&](const Route& more, std::size_t skipped = 0) {
        route.insert(route.end(), more.begin() + skipped, more.end());
    };
    const bool sameLane = start.path == end.path && start.forward == end.forward;
    // The number of nodes behind a point tells which stretch it is on; within one stretch the
    // heading decides.
    const bool ahead = end.before.size() > start.before.size() ||
                       (end.before.size() == start.before.size() && Dot(end.point - start.point, end.heading) >= 0.0f);
    if (sameLane && ahead) {
        // Nodes already behind the start are skipped: with 2 behind the start and 4 behind the
        // end, the third and fourth are added.
        append(end.before, start.before.size());
    } else {
        const RoadGraph& roads = RoadGraph::Get();
        // An end that lies behind on the same lane comes here too, and is reached by driving on
        // and round.
        append(start.after);
        append(roads.Route({roads.junctions[start.to].position, roads.junctions[end.from].position}));
        append(end.before);
    }
    route.push_back(end.point);
    return route;
}

/// Leaves out points that lie on top of each other.
Route Tidied(Route route) {
    const auto [first, last] =
        std::ranges::unique(route, [](Vec3 a, Vec3 b) { return (a - b).Flat().Length() < 0.5f; });
    route.erase(first, last);
    return route;
}

float CostOf(const Route& route) {
    float cost = LengthOf(route);
    for (std::size_t i = 3; i < route.size(); ++i) {
        // Crossing to the opposite lane takes two corners of about 90 degrees, so neither shows a
        // turn by itself. Comparing the stretches before and after the crossing gives about 180.
        const bool turnsRound = Angle(route[i - 2] - route[i - 3], route[i] - route[i - 1]) > 150.0f;
        if (turnsRound) cost += kTurningRoundCost;
    }
    return cost;
}

}  // namespace

std::vector<Vec3> OpenRoute(Vec3 from, Vec3 to) {
    Route corners;
    // If the mesh finds no way either, the straight line is returned although something blocks it.
    if (IsClear(from, to) || !Navigation::FindPath(from, to, kWalkArea | kRoadArea, corners)) return {from, to};
    // The mesh is cut for people, so its ways graze what they go round.
    Route route{from};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // The sum points away from both neighbours, to the outside of the bend and so away from
        // the obstacle that the way goes round.
        const Vec3 outwards = (corners[i] - corners[i - 1]).Normalized() + (corners[i] - corners[i + 1]).Normalized();
        route.push_back(corners[i] + outwards.Flat().Normalized() * kCornerBerth);
    }
    route.push_back(to);
    return route;
}

std::vector<Vec3> RoadRoute(const Pose& from, Vec3 to, std::optional<Vec3> heading) {
    Route best;
    float least = kInfinity;
    const std::vector<Lane> ends = LanesBy(to);
    for (const Lane& start : LanesBy(from.position)) {
        for (const Lane& end : ends) {
            const Route route = Tidied(Between(start, end));
            float cost = CostOf(route) + Distance(from.position, start.point) + Distance(end.point, to);
            // A vehicle square to the lane pays nothing, one turned 120 degrees from it pays 60,
            // and one facing straight against it pays 120.
            cost += kTurningRoundCost * InverseLerp(0.0f, -1.0f, Dot(from.Forward(), start.heading));
            // A heavy cost instead of a ban, so a route still comes back when no lane arrives the
            // right way.
            if (heading && Dot(*heading, end.heading) < -0.5f) cost += kWrongWayCost;
            if (cost >= least) continue;
            least = cost;
            best = route;
        }
    }
    // From the street itself it just pulls into the lane.
    Route route = Distance(from.position, best.front()) < kInStreet ? Route{from.position}
                                                                    : OpenRoute(from.position, best.front());
    // The first point of the lane is left out: OpenRoute has already ended on it, or the vehicle
    // is near enough to pull in further along.
    route.insert(route.end(), best.begin() + 1, best.end());
    const Route last = OpenRoute(best.back(), to);
    // Likewise at the far end, it turns off towards the place without first touching the nearest
    // point of the lane.
    if (Distance(best.back(), to) < kInStreet && route.size() > 1) route.pop_back();
    route.insert(route.end(), last.begin() + 1, last.end());
    route = Tidied(route);
    // Tidying keeps the earlier of two close points, which may have dropped the destination
    // itself.
    route.back() = to;
    return route;
}

}  // namespace Corvid
