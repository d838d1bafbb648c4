/*
 * Reduces the solids to a few primitives. Box and Beam end up in TaperedBox, which writes six
 * quads directly. The others build rings of equal point count and hand them to Loft, which finds
 * the outward side, so the direction of an outline or an axis does not matter here.
 */
#include "content/kit/MeshBuilder.h"

namespace Corvid::Content {
namespace {

// The section is drawn in x and y, so the rotation's forward axis becomes the direction in which
// the solid runs.
std::vector<Vec3> Placed(const Outline& section, Vec3 centre, Quat rotation) {
    std::vector<Vec3> points = AtZ(section, 0.0f);
    for (Vec3& point : points) point = centre + rotation * point;
    return points;
}

}  // namespace

void MeshBuilder::Box(Vec3 centre, Vec3 size) {
    TaperedBox(centre - kUp * (size.y * 0.5f), {size.x, size.z}, {size.x, size.z}, size.y);
}

// Lofts four rings: a smaller end, two full-sized waists and another smaller end. A box 2 wide
// with a chamfer of 0.1 has ends 1.8 wide. The chamfer must not exceed half of the smallest side.
void MeshBuilder::ChamferedBox(Vec3 centre, Vec3 size, float chamfer) {
    const Vec2 plan{size.x, size.z}, at{centre.x, centre.z};
    const float bottom = centre.y - size.y * 0.5f, top = centre.y + size.y * 0.5f;
    const Outline waist = RoundedRect(plan, chamfer);
    Outline end;
    for (const Vec2 corner : RoundedRect(plan - Vec2{chamfer, chamfer} * 2.0f, 0.0f)) {
        // Each end corner is repeated as often as the waist has points there, since Loft demands
        // equal counts.
        end.insert(end.end(), waist.size() / 4, corner);
    }
    Loft({{AtY(end, bottom, at)},
          {AtY(waist, bottom + chamfer, at)},
          {AtY(waist, top - chamfer, at)},
          {AtY(end, top, at)}});
}

void MeshBuilder::TaperedBox(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Vec2 topShift) {
    // This order makes the top quad face up and the sides face out. A negative height would turn
    // them all inwards, so low and high are then swapped.
    constexpr Vec2 kCorners[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    Vec3 low[4], high[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 below = Scale(kCorners[i], bottomSize), above = Scale(kCorners[i], topSize) + topShift;
        low[i] = base + Vec3{below.x, 0.0f, below.y};
        high[i] = base + Vec3{above.x, height, above.y};
    }
    if (height < 0.0f) std::swap(low, high);
    for (int i = 0; i < 4; ++i) Quad(low[(i + 1) % 4], high[(i + 1) % 4], high[i], low[i]);
    Quad(high[0], high[1], high[2], high[3]);
    Quad(low[3], low[2], low[1], low[0]);
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section) {
    const Scope scope = Push({Lerp(from, to, 0.5f), Quat::Look(to - from)});
    Box(kZero, {section.x, section.y, Distance(from, to)});
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides, Shading shading) {
    Tube({from, to}, {radius}, sides, shading);
}

void MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Shading shading) {
    Tube({from, to}, {fromRadius, toRadius}, sides, shading);
}

void MeshBuilder::Sphere(Vec3 centre, Vec3 radii, int sides, int bands, Shading shading) {
    // The poles are written as exact values, because a rounded sine of pi would leave a tiny hole
    // instead of a single point.
    std::vector<Vec2> profile{{0.0f, -1.0f}};
    for (int i = 1; i < bands; ++i) profile.push_back({std::sin(kPi * i / bands), -std::cos(kPi * i / bands)});
    profile.push_back({0.0f, 1.0f});
    // The profile has radius 1 and the scope stretches it to the radii, which also corrects the
    // normals of an ellipsoid.
    const Scope scope = Push({.position = centre, .scale = radii});
    Lathe(kZero, profile, sides, shading);
}

void MeshBuilder::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides, Shading shading) {
    std::vector<Ring> rings;
    // at() throws for a path of fewer than two points.
    Quat rotation = Quat::Look(path.at(1) - path[0]);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = (path[i] - path[i > 0 ? i - 1 : 0]).Normalized();
        const Vec3 after = (path[std::min(i + 1, path.size() - 1)] - path[i]).Normalized();
        // Aims the ring halfway between the segments that meet here, so a right-angled bend gets a
        // ring at 45 degrees. Turning the previous rotation by the least amount, rather than
        // starting afresh, is what keeps the tube from twisting.
        rotation = Quat::FromTo(rotation * kForward, before + after) * rotation;
        // Radii {0.2, 0.1} on four points give 0.2, 0.1, 0.1, 0.1. An empty list throws.
        const float radius = radii.at(std::min(i, radii.size() - 1));
        rings.push_back({Placed(Ellipse({radius, radius}, sides), path[i], rotation)});
    }
    Loft(rings, {.shading = shading});
}

void MeshBuilder::Extrude(const Outline& outline, float from, float to, float chamfer,
                          std::vector<Vec3> (*lift)(std::span<const Vec2>, float, Vec2)) {
    if (chamfer <= 0.0f) return Loft({{lift(outline, from, {})}, {lift(outline, to, {})}});
    const Outline end = Inset(outline, chamfer);
    // The sign lets an extrusion run backwards: from 2 to 0 with a chamfer of 0.1, the rings lie
    // at 2, 1.9, 0.1 and 0.
    const float step = Sign(to - from) * chamfer;
    Loft(
        {{lift(end, from, {})}, {lift(outline, from + step, {})}, {lift(outline, to - step, {})}, {lift(end, to, {})}});
}

void MeshBuilder::ExtrudeY(const Outline& plan, float bottom, float top, float chamfer) {
    Extrude(plan, bottom, top, chamfer, AtY);
}

void MeshBuilder::ExtrudeZ(const Outline& front, float back, float fore, float chamfer) {
    Extrude(front, back, fore, chamfer, AtZ);
}

void MeshBuilder::ExtrudeX(const Outline& side, float left, float right, float chamfer) {
    Extrude(side, left, right, chamfer, AtX);
}

void MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides, Shading shading) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile) {
        rings.push_back({AtY(Ellipse({point.x, point.x}, sides), base.y + point.y, {base.x, base.z})});
    }
    // A profile that returns to its start, such as that of a tyre, has no ends to cap.
    const bool closed = profile.front() == profile.back();
    Loft(rings, {.shading = shading, .capStart = !closed, .capEnd = !closed});
}

}  // namespace Corvid::Content
