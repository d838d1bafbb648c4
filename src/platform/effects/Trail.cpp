/*
 * Records where the object has been and draws it as a ribbon that turns to the eye. Each late
 * frame drops points older than the set time and puts the newest at the object; drawing then
 * narrows and fades the ribbon by the age of its points.
 */
#include "platform/effects/Trail.h"

#include "platform/render/frame/DrawList.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {

constexpr float kSpacing = 0.25f;  ///< Metres between points at least.

}  // namespace

void Trail::Clear() {
    points_.clear();
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void Trail::OnLateFrame() {
    const float now = Time::Now();
    std::erase_if(points_, [&](const Point& point) { return now - point.born > time; });
    const std::size_t count = points_.size();
    // The last point is only a moving tip until it is 0.25 m from the one before. With points at 0
    // and 0.2 the tip is replaced; once it has reached 0.3 it stays and a new tip follows.
    if (count >= 2 && Distance(points_[count - 1].position, points_[count - 2].position) < kSpacing) points_.pop_back();
    points_.push_back({Self().DrawnPose().position, now});
}

Bounds Trail::WorldBounds() const {
    Bounds bounds;
    for (const Point& point : points_) bounds.Grow(Bounds::Around(point.position, kOne * width));
    return bounds;
}

void Trail::Submit(DrawList& list, const Sighting& sighting) const {
    const auto edge = [&](std::size_t i, float side) {
        const Vec3 at = points_[i].position;
        const Vec3 along = points_[std::min(i + 1, points_.size() - 1)].position - points_[i > 0 ? i - 1 : 0].position;
        // At right angles to both the trail and the line of sight, so the ribbon shows its full
        // width.
        const Vec3 across = Cross(along.Normalized(), at - list.Eye().position).Normalized();
        const float fresh = InverseLerp(time, 0.0f, Time::Now() - points_[i].born);
        const float opacity = side == 0.0f ? color.a * fresh * sighting.opacity : 0.0f;
        return DrawList::QuadVertex{
            at + across * (side * width * Lerp(0.35f, 1.0f, fresh)), {}, color.WithAlpha(opacity), additive};
    };
    // Two strips that fade outwards from the middle look as wide as one hard strip of half their span.
    list.BeginQuads(nullptr, sighting.distance);
    // Written as i + 1 because size() - 1 would wrap around on an empty trail.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        for (const float side : {-1.0f, 1.0f})
            list.AddCorners({edge(i, 0.0f), edge(i + 1, 0.0f), edge(i + 1, side), edge(i, side)});
    }
}

}  // namespace Platform
