#pragma once

#include "platform/math/Vec2.h"

namespace Platform {

/// Where a widget lies on the screen.
struct WidgetFrame {
    Rect rect;               ///< In its own units, which count from its pivot.
    Vec2 origin;             ///< The pivot, in pixels.
    Vec2 right{1.0f, 0.0f};  ///< One unit along each of its axes, in pixels.
    Vec2 up{0.0f, 1.0f};

    constexpr Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }

    /// A widget scaled to nothing has every point at its pivot.
    constexpr Vec2 ToLocal(Vec2 screen) const {
        const float area = Cross(right, up);
        return area == 0.0f ? Vec2{} : Vec2{Cross(screen - origin, up), Cross(right, screen - origin)} / area;
    }

    float PixelsPerUnit() const { return std::sqrt(std::abs(Cross(right, up))); }

    /// The upright rectangle round it, in pixels.
    Rect ScreenBounds() const {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 reach{std::abs(right.x * half.x) + std::abs(up.x * half.y),
                         std::abs(right.y * half.x) + std::abs(up.y * half.y)};
        const Vec2 centre = ToScreen(rect.Centre());
        return {centre - reach, centre + reach};
    }
};

/// What two rectangles have in common; where that is nothing, its size is negative.
constexpr Rect Overlap(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

constexpr bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

}  // namespace Platform
