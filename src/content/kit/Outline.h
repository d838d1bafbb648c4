#pragma once

#include <span>
#include <vector>

#include "platform/math/Math.h"

namespace Corvid::Content {

using namespace Platform;

/// A closed flat figure that does not cross itself. It may be concave, and may run either way round.
using Outline = std::vector<Vec2>;

/// An ellipse about the origin. `turn` is the share of a side by which the first corner is moved on from +x.
Outline Ellipse(Vec2 radii, int sides, float turn = 0.5f);

/// A rectangle about the origin whose corners are rounded in `steps` straight cuts; one step is a chamfer.
Outline RoundedRect(Vec2 size, float radius, int steps = 1);

/// Between an ellipse (`squareness` 0) and a rectangle (towards 1): torsos, car bodies, gun grips.
Outline Squircle(Vec2 radii, int sides, float squareness);

/// Positive when the outline runs anticlockwise with y up.
float SignedArea(std::span<const Vec2> outline);

bool Contains(std::span<const Vec2> outline, Vec2 point);

/// Every edge moved inwards by `distance` (outwards when negative). It keeps its number of corners.
Outline Inset(std::span<const Vec2> outline, float distance);

/// Indices of the triangles that fill an outline, each running the same way round as the outline.
std::vector<int> Triangulate(std::span<const Vec2> outline);

/// The outline as points in space: lying level at a height (its y becomes z), upright across z, or seen from the side
/// (its x becomes z).
std::vector<Vec3> AtY(std::span<const Vec2> outline, float y, Vec2 offset = {});
std::vector<Vec3> AtZ(std::span<const Vec2> outline, float z, Vec2 offset = {});
std::vector<Vec3> AtX(std::span<const Vec2> outline, float x, Vec2 offset = {});

}  // namespace Corvid::Content
