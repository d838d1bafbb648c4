/*
 * Keeps a line as two arrays of equal length: the points, and the distance at which each is
 * reached. The constructor fills both and drops a point that comes too close to the last one kept,
 * so the other methods can divide by a leg's length. At turns a distance into a point and Nearest
 * turns a point into a distance. Slice and Shifted collect such points and pass them through the
 * same constructor, which measures them afresh.
 */
#include "content/city/plan/Path.h"

namespace Corvid::Content::City {
namespace {

constexpr float kShortestLeg = 0.05f;
constexpr float kCurveStep = 11.0f;

}  // namespace

Path::Path(const std::vector<Vec2>& points) {
    for (const Vec2 point : points) {
        const float leg = points_.empty() ? 0.0f : Distance(points_.back(), point);
        if (!points_.empty() && leg < kShortestLeg) continue;
        along_.push_back(points_.empty() ? 0.0f : along_.back() + leg);
        points_.push_back(point);
    }
}

// Neighbouring curves share the middle of a leg, and the constructor drops the repeated point. On
// a loop the last curve ends where the first began, which closes the path. Legs of 40 m at a right
// angle have middles 28.3 m apart, hence 3 steps.
Path Path::Swept(const std::vector<Vec2>& corners, bool loop) {
    const std::size_t count = corners.size();
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < count; ++i) {
        if (!loop && (i == 0 || i + 1 == count)) {
            points.push_back(corners[i]);
            continue;
        }
        const Vec2 corner = corners[i];
        const Vec2 from = Lerp(corners[(i + count - 1) % count], corner, 0.5f);
        const Vec2 to = Lerp(corner, corners[(i + 1) % count], 0.5f);
        const bool straight = std::abs(Cross((corner - from).Normalized(), (to - corner).Normalized())) < 1e-3f;
        const int steps = straight ? 1 : CeilToInt(Distance(from, to) / kCurveStep);
        for (int step = 0; step <= steps; ++step)
            points.push_back(Bend(from, corner, to, static_cast<float>(step) / steps));
    }
    return Path(points);
}

Vec2 Path::At(float along) const {
    // Leaving the first and last entries out of the search keeps `next` between 1 and the last
    // index, so the path needs two points or more. With distances 0, 10 and 30, asking for 35
    // gives `next` 2 and a share of 1.25, beyond the end.
    const std::size_t next = std::upper_bound(along_.begin() + 1, along_.end() - 1, along) - along_.begin();
    const float share = (along - along_[next - 1]) / (along_[next] - along_[next - 1]);
    return points_[next - 1] + (points_[next] - points_[next - 1]) * share;
}

Vec2 Path::HeadingAt(float along) const {
    constexpr float kReach = 3.0f;
    return (At(along + kReach) - At(along - kReach)).Normalized();
}

float Path::Nearest(Vec2 point) const {
    float best = 0.0f, least = kInfinity;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vec2 leg = points_[i] - points_[i - 1];
        const float share = Clamp01(Dot(point - points_[i - 1], leg) / leg.LengthSquared());
        const float distance = (points_[i - 1] + leg * share - point).LengthSquared();
        if (distance >= least) continue;
        least = distance;
        best = Lerp(along_[i - 1], along_[i], share);
    }
    return best;
}

std::vector<float> Path::Crossings(const Path& other) const {
    constexpr float kSlack = 1e-4f;
    std::vector<float> found;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        for (std::size_t k = 1; k < other.points_.size(); ++k) {
            const Vec2 mine = points_[i] - points_[i - 1], theirs = other.points_[k] - other.points_[k - 1];
            const Vec2 gap = other.points_[k - 1] - points_[i - 1];
            const float area = Cross(mine, theirs);
            // Legs less than about 17 degrees apart are passed over, so roads that lie along each
            // other do not cross there.
            if (std::abs(area) < 0.3f * mine.Length() * theirs.Length()) continue;
            const float t = Cross(gap, theirs) / area, u = Cross(gap, mine) / area;
            // With the slack, a crossing on a point between two legs may be found twice; CutRoads
            // merges such pairs.
            if (std::min(t, u) < -kSlack || std::max(t, u) > 1.0f + kSlack) continue;
            found.push_back(Lerp(along_[i - 1], along_[i], t));
        }
    }
    return found;
}

Path Path::Slice(float from, float to) const {
    std::vector<Vec2> points{At(from)};
    const auto take = [&](float low, float high) {
        for (std::size_t i = 0; i < points_.size(); ++i) {
            if (along_[i] > low && along_[i] < high) points.push_back(points_[i]);
        }
    };
    take(from, to < from ? kInfinity : to);
    // A loop's first point repeats its last, which the first pass took, so distance 0 is left out.
    if (to < from) take(0.0f, to);
    points.push_back(At(to));
    return Path(points);
}

Path Path::Shifted(float right) const {
    std::vector<Vec2> points;
    for (const float along : along_) points.push_back(Beside(along, right));
    return Path(points);
}

}  // namespace Corvid::Content::City
