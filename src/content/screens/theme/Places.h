#pragma once

#include "platform/ui/Widget.h"

/// Ways to place a widget in its parent. Margins and insets count inwards from the edges that the name gives.
namespace Corvid::Content::Theme {

using namespace Platform;
using Place = WidgetSetup;

/// With its own point `anchor` on the same point of the parent, and moved by `offset` (x right, y up).
constexpr Place Pinned(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}

constexpr Place Centre(Vec2 size, Vec2 offset = {}) {
    return Pinned({0.5f, 0.5f}, offset, size);
}
constexpr Place TopLeft(Vec2 margin, Vec2 size) {
    return Pinned({0.0f, 1.0f}, {margin.x, -margin.y}, size);
}
constexpr Place TopRight(Vec2 margin, Vec2 size) {
    return Pinned({1.0f, 1.0f}, -margin, size);
}
constexpr Place BottomLeft(Vec2 margin, Vec2 size) {
    return Pinned({0.0f, 0.0f}, margin, size);
}
constexpr Place BottomRight(Vec2 margin, Vec2 size) {
    return Pinned({1.0f, 0.0f}, {-margin.x, margin.y}, size);
}

// At the middle of one edge, and `along` it to the right or upwards.
constexpr Place Top(float margin, Vec2 size, float along = 0.0f) {
    return Pinned({0.5f, 1.0f}, {along, -margin}, size);
}
constexpr Place Bottom(float margin, Vec2 size, float along = 0.0f) {
    return Pinned({0.5f, 0.0f}, {along, margin}, size);
}
constexpr Place Left(float margin, Vec2 size, float along = 0.0f) {
    return Pinned({0.0f, 0.5f}, {margin, along}, size);
}
constexpr Place Right(float margin, Vec2 size, float along = 0.0f) {
    return Pinned({1.0f, 0.5f}, {-margin, along}, size);
}

constexpr Place Inset(float left, float top, float right, float bottom) {
    return {{}, {1.0f, 1.0f}, {0.5f, 0.5f}, Vec2{left - right, bottom - top} * 0.5f, -Vec2{left + right, top + bottom}};
}
constexpr Place Fill(float inset = 0.0f) {
    return Inset(inset, inset, inset, inset);
}

/// From one share of the parent to another, counted from its bottom left.
constexpr Place Span(Vec2 from, Vec2 to, float inset = 0.0f) {
    return {from, to, {0.5f, 0.5f}, {}, Vec2{inset, inset} * -2.0f};
}

// Along the whole of one edge, but for `ends` at both ends.
constexpr Place TopBand(float margin, float height, float ends = 0.0f) {
    return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -margin}, {-2.0f * ends, height}};
}
constexpr Place BottomBand(float margin, float height, float ends = 0.0f) {
    return {{}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, margin}, {-2.0f * ends, height}};
}
constexpr Place LeftBand(float margin, float width, float ends = 0.0f) {
    return {{}, {0.0f, 1.0f}, {0.0f, 0.5f}, {margin, 0.0f}, {width, -2.0f * ends}};
}
constexpr Place RightBand(float margin, float width, float ends = 0.0f) {
    return {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-margin, 0.0f}, {width, -2.0f * ends}};
}

/// The same rectangle, turning and scaling about another of its points.
constexpr Place Pivoted(Place place, Vec2 pivot = {0.5f, 0.5f}) {
    place.position += Scale(pivot - place.pivot, place.sizeDelta);
    place.pivot = pivot;
    return place;
}

}  // namespace Corvid::Content::Theme
