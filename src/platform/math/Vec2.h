/*
 * Plane vectors and upright rectangles for positions and motion such as the mouse's. Operators
 * work axis by axis and return new values, and the compound forms are built on them.
 */
#pragma once

#include "platform/math/Scalar.h"

namespace Platform {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// A tiny vector normalises to zero.
    Vec2 Normalized() const {
        const float length = Length();
        // The limit also keeps a zero length out of the division.
        return length > 1e-5f ? *this / length : Vec2{};
    }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    // Equal means less than about 0.00001 apart, so rounding noise does not matter. Two vectors
    // that both equal a third may still differ from each other.
    constexpr bool operator==(Vec2 o) const { return (*this - o).LengthSquared() < 1e-10f; }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
constexpr Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when `b` lies counterclockwise of `a` with y up: (1, 0) and (0, 1) give 1.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    // `t` is clamped, so the result never runs past either end.
    return from + (to - from) * Clamp01(t);
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// An upright rectangle.
struct Rect {
    // Must not exceed `max` on either axis, or Contains rejects every point.
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) * 0.5f; }
    // Edges count as inside, so a point on the shared edge of two rectangles is in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace Platform
