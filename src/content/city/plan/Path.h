#pragma once

#include "content/city/plan/Levels.h"

namespace Corvid::Content::City {

/// A line across the plan, measured in metres from its start.
class Path {
public:
    Path() = default;
    explicit Path(const std::vector<Vec2>& points);

    /// Sweeps round each corner from the middle of one leg to the middle of the next, so three corners in a row make a
    /// straight.
    static Path Swept(const std::vector<Vec2>& corners, bool loop = false);

    float Length() const { return along_.back(); }
    const std::vector<Vec2>& Points() const { return points_; }
    const std::vector<float>& Distances() const { return along_; }

    /// Beyond its ends it runs straight on.
    Vec2 At(float along) const;
    Vec2 HeadingAt(float along) const;
    Vec2 Beside(float along, float right) const { return At(along) + RightOf(HeadingAt(along)) * right; }

    /// How far along it comes closest to `point`.
    float Nearest(Vec2 point) const;
    float DistanceTo(Vec2 point) const { return Distance(At(Nearest(point)), point); }

    /// How far along it meets `other`, each time that it does.
    std::vector<float> Crossings(const Path& other) const;

    /// When `to` lies before `from`, the piece runs on through the end of a loop.
    Path Slice(float from, float to) const;

    Path Shifted(float right) const;

private:
    std::vector<Vec2> points_;
    std::vector<float> along_;
};

/// The curve from `from` to `to` that is drawn towards `control`.
constexpr Vec2 Bend(Vec2 from, Vec2 control, Vec2 to, float t) {
    return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}

}  // namespace Corvid::Content::City
