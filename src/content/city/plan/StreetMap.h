#pragma once

#include "content/city/plan/StreetPlan.h"

namespace Corvid::Content::City {

/// Metres of street that a pedestrian crossing takes up at each mouth.
inline constexpr float kCrossingLength = 4.0f;

/// The piece of a road between two junctions.
struct Street {
    StreetKind kind;
    Path path;  ///< From the middle of one junction to the middle of the other.
    int from = 0;
    int to = 0;
    float start = 0.0f;  ///< Where it leaves the first junction's mouth.
    float end = 0.0f;    ///< Where it enters the other's.
    bool bridge = false;
    std::vector<float> stations;  ///< Where it is cut into quads, from `start` to `end`.

    /// On the road's surface, which a bridge lifts.
    Vec3 Point(float along, float right = 0.0f) const;
};

/// A street as it is travelled, one way or the other. Distances count from the junction that it leaves.
struct Way {
    int street = 0;
    bool forward = true;

    Way Back() const { return {street, !forward}; }
    bool operator==(const Way&) const = default;
};

/// A cut through a pavement.
struct RimPoint {
    Vec3 kerb;            ///< At the road's edge.
    Vec3 back;            ///< Where the pavement ends. Round a street corner many share one.
    bool corner = false;  ///< `back` is a corner of the plot.
    bool bridge = false;  ///< From here to the next point.
};

struct Junction {
    Vec2 position;
    std::vector<Way> ways;  ///< That leave it, clockwise.

    /// Entry i runs from the mouth of way i round to the mouth of the way before it.
    std::vector<std::vector<RimPoint>> corners;
};

/// What the streets enclose. The shore, outside the coast road, counts as one too.
struct Block {
    enum class Kind { Land, Canal, Shore };

    Kind kind = Kind::Land;
    District district = District::Park;
    std::vector<Way> ways;      ///< Round it, with the block on their right.
    std::vector<RimPoint> rim;  ///< In the same order.
    Outline plot;               ///< Behind the pavement.
    std::vector<Path> fronts;   ///< The plot's edge, from corner to corner.
    Vec2 centre;
};

/// The roads of the plan, cut into streets, junctions and blocks.
class StreetMap {
public:
    std::vector<Street> streets;
    std::vector<Junction> junctions;
    std::vector<Block> blocks;

    static const StreetMap& Get();

    const Street& StreetOf(Way way) const { return streets[way.street]; }
    Vec3 Point(Way way, float along, float right = 0.0f) const;
    Vec2 HeadingAt(Way way, float along) const;

    /// Where a way leaves its first junction's mouth, and where it enters the next one's.
    float Start(Way way) const;
    float End(Way way) const { return StreetOf(way).path.Length() - Start(way.Back()); }

    const Block& Shore() const;
    const Street& StreetNear(Vec2 point) const;

    /// The block whose plot has the edge nearest to `point`.
    const Block& BlockNear(Vec2 point) const;

    /// On that edge, facing into the plot.
    Pose Frontage(Vec2 point) const;

    /// On the road nearest to `point`, `fromKerb` metres out from the kerb on that side, facing as traffic does there.
    /// A negative distance is on the pavement.
    Pose Kerbside(Vec2 point, float fromKerb) const;

private:
    StreetMap();

    void CutRoads(const std::vector<Road>& roads);
    int JunctionAt(Vec2 point);
    void OpenMouths(Junction& junction);
    std::vector<RimPoint> Corner(Way from, Way to) const;
    RimPoint RimAt(Way way, float along, float side) const;
    Block TraceBlock(Way first) const;
};

}  // namespace Corvid::Content::City
