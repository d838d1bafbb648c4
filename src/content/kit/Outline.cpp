/*
 * Makes and measures flat outlines, cuts them into triangles and lifts them into space. The shapes
 * made here run counter-clockwise, but Inset and Triangulate accept either direction by taking the
 * sign of SignedArea first. Inset keeps the number of points, which lets an outline and its inset
 * serve as rings of one loft. AtX, AtY and AtZ place the result across the named axis.
 */
#include "content/kit/Outline.h"

#include <numeric>

namespace Corvid::Content {
namespace {

Vec2 OnCircle(float turns) {
    return {std::cos(turns * 2.0f * kPi), std::sin(turns * 2.0f * kPi)};
}

/// Whether the corner `at` of what is left of an outline can be cut off. `sense` is the sign of the outline's area.
bool IsEar(std::span<const Vec2> outline, const std::vector<int>& left, std::size_t at, float sense) {
    const Vec2 a = outline[left[(at + left.size() - 1) % left.size()]];
    const Vec2 b = outline[left[at]];
    const Vec2 c = outline[left[(at + 1) % left.size()]];
    // Corners that bend inwards or lie on a straight line are no ears.
    if (Cross(b - a, c - b) * sense <= 0.0f) return false;
    return std::ranges::none_of(left, [&](int index) {
        const Vec2 p = outline[index];
        // Compared by position, not index, so a repeated point does not block the ear that it
        // belongs to.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) * sense >= 0.0f && Cross(c - b, p - b) * sense >= 0.0f &&
               Cross(a - c, p - c) * sense >= 0.0f;
    });
}

std::vector<Vec3> Lift(std::span<const Vec2> outline, Vec2 offset, auto place) {
    std::vector<Vec3> points;
    points.reserve(outline.size());
    for (const Vec2 point : outline) points.push_back(place(point + offset));
    return points;
}

}  // namespace

// The turn is a share of one side: 4 sides with a turn of 0.5 start at 45 degrees, which gives a
// rectangle with upright edges.
Outline Ellipse(Vec2 radii, int sides, float turn) {
    Outline outline;
    for (int i = 0; i < sides; ++i) outline.push_back(Scale(OnCircle((i + turn) / sides), radii));
    return outline;
}

// Gives one point per corner for a radius of 0 and steps + 1 otherwise, a count that ChamferedBox
// relies on. For size {2, 1} and radius 0.25, the first corner runs from (1, 0.25) to (0.75, 0.5).
Outline RoundedRect(Vec2 size, float radius, int steps) {
    constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const Vec2 inner = size * 0.5f - Vec2{radius, radius};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= (radius > 0.0f ? steps : 0); ++step) {
            const float turns = (corner + static_cast<float>(step) / steps) * 0.25f;
            outline.push_back(Scale(kCorners[corner], inner) + OnCircle(turns) * radius);
        }
    }
    return outline;
}

Outline Squircle(Vec2 radii, int sides, float squareness) {
    // Raises coordinates towards 1 and keeps their sign: with a squareness of 0.5, 0.25 becomes
    // 0.5. A squareness of 0 leaves the ellipse as it is.
    const auto bulge = [&](float v) { return std::copysign(std::pow(std::abs(v), 1.0f - squareness), v); };
    Outline outline = Ellipse({1.0f, 1.0f}, sides);
    for (Vec2& point : outline) point = Scale({bulge(point.x), bulge(point.y)}, radii);
    return outline;
}

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0.0f;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    }
    return twice * 0.5f;
}

// Counts the edges to the right of the point; an odd number means inside. Testing one end with >
// and the other with its opposite counts a shared corner once and skips level edges, which would
// divide by zero.
bool Contains(std::span<const Vec2> outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

Outline Inset(std::span<const Vec2> outline, float distance) {
    constexpr float kSharpestMitre = 0.3f;
    const float inwards = Sign(SignedArea(outline)) * distance;
    const std::size_t count = outline.size();
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = (outline[i] - outline[(i + count - 1) % count]).Normalized();
        const Vec2 after = (outline[(i + 1) % count] - outline[i]).Normalized();
        // The divisor moves both edges by the full distance: at a right angle, (1,0) and (0,1)
        // give (1,1). The lower limit stops a sharp corner from shooting far away.
        const Vec2 mitre = (before + after) / std::max(1.0f + Dot(before, after), kSharpestMitre);
        inset.push_back(outline[i] + Vec2{-mitre.y, mitre.x} * inwards);
    }
    return inset;
}

std::vector<int> Triangulate(std::span<const Vec2> outline) {
    const float sense = Sign(SignedArea(outline));
    std::vector<int> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // Stepping past each ear, rather than starting over, gives even triangles instead of one long fan.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        if (!IsEar(outline, left, at, sense)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(),
                         {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]});
        left.erase(left.begin() + at);
        misses = 0;
    }
    return triangles;
}

// The outline's y becomes z, so a counter-clockwise plan has an AreaNormal that points down, while
// AtZ keeps it along z. Loft evens this out.
std::vector<Vec3> AtY(std::span<const Vec2> outline, float y, Vec2 offset) {
    return Lift(outline, offset, [=](Vec2 p) { return Vec3{p.x, y, p.y}; });
}

std::vector<Vec3> AtZ(std::span<const Vec2> outline, float z, Vec2 offset) {
    return Lift(outline, offset, [=](Vec2 p) { return Vec3{p.x, p.y, z}; });
}

std::vector<Vec3> AtX(std::span<const Vec2> outline, float x, Vec2 offset) {
    return Lift(outline, offset, [=](Vec2 p) { return Vec3{x, p.y, p.x}; });
}

}  // namespace Corvid::Content
