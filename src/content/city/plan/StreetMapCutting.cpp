/*
 * Turns the list of roads into the map's streets, junctions and blocks. Roads are cut where they
 * cross, the pieces are joined up at shared junctions, and each junction then sets how far back
 * its streets begin. From those mouths follow the stations and the rounded corners, and TraceBlock
 * strings both together into rims. Survey derives a block's plot, fronts and kind from its rim.
 * Each stage reads what the one before it stored, so their order is fixed.
 */
#include <optional>

#include "content/city/plan/StreetMap.h"

namespace Corvid::Content::City {
namespace {

constexpr float kSameJunction = 3.0f;
constexpr float kCornerSweep = 8.0f;  ///< Metres of each kerb that a street corner rounds off.
// Also how far out a way's heading and kerbs are sampled, clear of the junction's middle.
constexpr float kLeastMouth = 12.0f;
constexpr int kCornerSteps = 4;

struct Line {
    Vec2 point;
    Vec2 heading;
};

/// Where two kerbs that lead away from a junction meet. Those of a road that runs straight through do not.
std::optional<Vec2> Meeting(const Line& a, const Line& b) {
    // Beyond about 148 degrees apart the two lines are nearly one, and their meeting point could
    // land far away.
    if (Dot(a.heading, b.heading) < -0.85f) return std::nullopt;
    return a.point + a.heading * (Cross(b.point - a.point, b.heading) / Cross(a.heading, b.heading));
}

// Runs from mouth to mouth with a cut at the inner edge of both crossings. Bends within 2 m of
// those edges are dropped to avoid slivers. Between bends the steps are even: 60 m makes 3 of 20
// m, while a bridge takes steps of at most 3 m to follow its curve.
std::vector<float> Stations(const Street& street) {
    const float longest = street.bridge ? 3.0f : 24.0f;
    const float first = street.start + kCrossingLength, last = street.end - kCrossingLength;
    std::vector<float> bends;
    for (const float along : street.path.Distances()) {
        if (along > first + 2.0f && along < last - 2.0f) bends.push_back(along);
    }
    bends.push_back(last);
    std::vector<float> stations{street.start, first};
    for (const float bend : bends) {
        const float from = stations.back();
        const int steps = CeilToInt((bend - from) / longest);
        for (int step = 1; step <= steps; ++step) stations.push_back(from + (bend - from) * step / steps);
    }
    stations.push_back(street.end);
    return stations;
}

/// Fills in all that follows from a block's rim.
void Survey(Block& block) {
    std::vector<std::size_t> corners;
    for (const RimPoint& point : block.rim) {
        // Points round a street corner carry the very same `back`, so exact comparison folds them
        // into one plot point.
        if (!block.plot.empty() && block.plot.back() == Plan(point.back)) continue;
        if (point.corner) corners.push_back(block.plot.size());
        block.plot.push_back(Plan(point.back));
    }
    // Without a corner, one front goes all the way round from point 0 and closes on itself.
    if (corners.empty()) corners.push_back(0);
    const std::size_t count = block.plot.size();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The last front wraps to the first corner. With 10 points and corners at 2, 5 and 9 it
        // runs from 9 to 12, which is 9, 0, 1, 2. Neighbouring fronts share their corner point.
        const std::size_t last = i + 1 < corners.size() ? corners[i + 1] : corners[0] + count;
        std::vector<Vec2> points;
        for (std::size_t at = corners[i]; at <= last; ++at) points.push_back(block.plot[at % count]);
        block.fronts.emplace_back(points);
    }
    Bounds bounds;
    for (const Vec2 point : block.plot) bounds.Grow(Lift(point));
    block.centre = Plan(bounds.Centre());
    block.district = DistrictAt(block.centre);
    if (std::ranges::any_of(block.rim, &RimPoint::bridge)) block.kind = Block::Kind::Canal;
    // Tested last, because the shore's rim has bridges too and would otherwise stay a canal.
    // Walked with the block on the right, enclosed blocks wind clockwise and the shore winds the
    // other way.
    if (SignedArea(block.plot) > 0.0f) block.kind = Block::Kind::Shore;
}

}  // namespace

StreetMap::StreetMap() {
    CutRoads(Roads());
    for (Junction& junction : junctions) OpenMouths(junction);
    for (Street& street : streets) street.stations = Stations(street);
    for (Junction& junction : junctions) {
        const std::vector<Way>& ways = junction.ways;
        for (std::size_t i = 0; i < ways.size(); ++i) {
            junction.corners.push_back(Corner(ways[i], ways[(i + ways.size() - 1) % ways.size()]));
        }
    }
    std::vector<Way> traced;
    for (const Junction& junction : junctions) {
        for (const Way way : junction.ways) {
            // A way has one block on its right, so a way that is already in a rim must not start
            // another. Both ways of a street get traced, one for each side.
            if (std::ranges::count(traced, way) > 0) continue;
            blocks.push_back(TraceBlock(way));
            traced.insert(traced.end(), blocks.back().ways.begin(), blocks.back().ways.end());
        }
    }
}

void StreetMap::CutRoads(const std::vector<Road>& roads) {
    for (const Road& road : roads) {
        std::vector<float> cuts;
        for (const Road& other : roads) {
            if (&other != &road) std::ranges::copy(road.path.Crossings(other.path), std::back_inserter(cuts));
        }
        std::ranges::sort(cuts);
        // Crossings less than 3 m apart become one cut: 100, 100.4 and 180 leave 100 and 180.
        cuts.erase(std::unique(cuts.begin(), cuts.end(), [](float a, float b) { return b - a < kSameJunction; }),
                   cuts.end());
        // The coast road is a loop, so its first cut is repeated as the end of the last piece.
        // Slice then sees an end before its start and runs through the seam.
        if (&road == &roads.front()) cuts.push_back(cuts.front());
        // Pieces lie between two cuts, so whatever sticks out past the first or last is dropped.
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            Street street{road.kind, road.path.Slice(cuts[i - 1], cuts[i])};
            street.from = JunctionAt(street.path.Points().front());
            street.to = JunctionAt(street.path.Points().back());
            street.bridge = !street.path.Crossings(CanalLine()).empty();
            // The new street's index is the list's size, so this must come before the street is
            // added.
            junctions[street.from].ways.push_back({static_cast<int>(streets.size()), true});
            junctions[street.to].ways.push_back({static_cast<int>(streets.size()), false});
            streets.push_back(std::move(street));
        }
    }
}

int StreetMap::JunctionAt(Vec2 point) {
    const auto found =
        std::ranges::find_if(junctions, [&](const Junction& j) { return Distance(j.position, point) < kSameJunction; });
    // Taken before the list grows, which would invalidate `found`. For a new junction it is the
    // old size, the very place where it lands.
    const auto index = static_cast<int>(found - junctions.begin());
    if (found == junctions.end()) junctions.push_back({point});
    return index;
}

void StreetMap::OpenMouths(Junction& junction) {
    std::vector<Way>& ways = junction.ways;
    // The clockwise order matters beyond this method: the neighbour before a way is on its left
    // and the one after on its right, and both Corner and TraceBlock count on that.
    std::ranges::sort(ways, {}, [&](Way way) { return Bearing(HeadingAt(way, kLeastMouth)); });
    const auto kerb = [&](Way way, float side) {
        // Plan discards the height, which on a bridge would depend on a `start` and `end` that may
        // not be set yet.
        return Line{Plan(Point(way, kLeastMouth, side * StreetOf(way).kind.halfWidth)), HeadingAt(way, kLeastMouth)};
    };
    for (std::size_t i = 0; i < ways.size(); ++i) {
        float mouth = kLeastMouth;
        for (const int side : {-1, 1}) {
            const Line own = kerb(ways[i], side);
            const std::optional<Vec2> meeting = Meeting(own, kerb(ways[(i + ways.size() + side) % ways.size()], -side));
            // Crossing a road of half width 8 at a right angle, the kerbs meet 4 m short of the
            // sample point, so the mouth is 12 - 4 + 8 = 16 m out. The side that needs more wins.
            if (meeting) mouth = std::max(mouth, kLeastMouth + Dot(*meeting - own.point, own.heading) + kCornerSweep);
        }
        Street& street = streets[ways[i].street];
        (ways[i].forward ? street.start : street.end) = ways[i].forward ? mouth : street.path.Length() - mouth;
    }
}

RimPoint StreetMap::RimAt(Way way, float along, float side) const {
    const float halfWidth = StreetOf(way).kind.halfWidth;
    return {Point(way, along, side * halfWidth),
            Point(way, along, side * (halfWidth + kPavementWidth)) + kUp * kKerbHeight};
}

// Goes from the left kerb of `from` to the right kerb of `to`, with the plot on the right. At a
// true corner the inner points share one `back`, where the pavements' rear edges meet.
std::vector<RimPoint> StreetMap::Corner(Way from, Way to) const {
    const RimPoint first = RimAt(from, Start(from), -1.0f), last = RimAt(to, Start(to), 1.0f);
    const Vec2 out = HeadingAt(from, Start(from)), on = HeadingAt(to, Start(to));
    const Vec2 a = Plan(first.kerb), b = Plan(last.kerb);
    const std::optional<Vec2> plotCorner = Meeting({Plan(first.back), out}, {Plan(last.back), on});
    // Where the road runs through, the control point is the average of two points, each half the
    // gap back along its own kerb, so a slight bend stays smooth.
    const Vec2 control = Meeting({a, out}, {b, on}).value_or((a + b) * 0.5f - (out + on) * (Distance(a, b) * 0.25f));
    const int steps = plotCorner ? kCornerSteps : kCornerSteps / 2;
    std::vector<RimPoint> points{first};
    for (int step = 1; step < steps; ++step) {
        const Vec2 kerb = Bend(a, control, b, static_cast<float>(step) / steps);
        const Vec2 back = plotCorner.value_or(kerb + RightOf((b - a).Normalized()) * kPavementWidth);
        points.push_back({Lift(kerb, kStreetLevel), Lift(back), plotCorner.has_value()});
    }
    points.push_back(last);
    return points;
}

Block StreetMap::TraceBlock(Way first) const {
    Block block;
    Way way = first;
    do {
        const Street& street = StreetOf(way);
        const std::size_t count = street.stations.size();
        for (std::size_t i = 0; i < count; ++i) {
            block.rim.push_back(
                RimAt({way.street}, street.stations[way.forward ? i : count - 1 - i], way.forward ? 1.0f : -1.0f));
            // The flag covers the stretch up to the next point, so the last station, which leads
            // into the corner, goes without.
            block.rim.back().bridge = street.bridge && i + 1 < count;
        }
        block.ways.push_back(way);
        const Junction& junction = junctions[way.forward ? street.to : street.from];
        const std::size_t arrival = std::ranges::find(junction.ways, way.Back()) - junction.ways.begin();
        // The corner's first and last points are the mouths that the stations on either side
        // supply, so they are left out.
        block.rim.insert(block.rim.end(), junction.corners[arrival].begin() + 1, junction.corners[arrival].end() - 1);
        // The way before the one just arrived by is the sharpest right turn. Heading north, the
        // way back points south, and the one before it clockwise may point east.
        way = junction.ways[(arrival + junction.ways.size() - 1) % junction.ways.size()];
    } while (way != first);
    Survey(block);
    return block;
}

}  // namespace Corvid::Content::City
