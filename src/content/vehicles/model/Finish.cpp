/*
 * Supplies the shapes, mesh conversions and materials that the vehicle models share. Face, Block,
 * Seat and SteeringWheel add to a builder with whatever brush it holds. Lining, Charred and Split
 * work on finished mesh data and tell glass from the rest by its tint, through Pick. The materials
 * are made once and shared afterwards.
 */
#include "content/vehicles/model/Finish.h"

#include <algorithm>

#include "content/people/Seating.h"

namespace Corvid::Content::Finish {
namespace {

constexpr Color kGlassColor = Color::Hex(0x2C4660);
constexpr float kGlassOpacity = 0.5f;
constexpr Color kSoot = Color::Hex(0x26252A);
constexpr Color kRust = Color::Hex(0x7A5642);
constexpr float kDent = 0.035f;  ///< Metres.

/// The triangles that are glass, or those that are not.
MeshData Pick(const MeshData& model, bool glass) {
    // Each index gets its own copy of its vertex, so indices 0 1 2 0 2 3 become six vertices
    // numbered 0 to 5. The test is made per index, so the three corners of a triangle must agree
    // on being glass.
    MeshData picked;
    for (const std::uint32_t index : model.indices) {
        if ((model.vertices[index].tint == kGlassTint) != glass) continue;
        picked.indices.push_back(static_cast<std::uint32_t>(picked.vertices.size()));
        picked.vertices.push_back(model.vertices[index]);
    }
    return picked;
}

void Dull(Vertex& vertex, Color color) {
    vertex.color = color;
    vertex.tint = vertex.glow = vertex.gloss = 0;
}

/// From -1 to 1 on each axis, and the same for faces that share a corner.
Vec3 Ripple(Vec3 p) {
    // The result depends on position alone, so copies of a corner move together and Charred opens
    // no cracks.
    return {std::sin(5.1f * p.z + 7.3f * p.y), std::sin(4.3f * p.x + 3.7f * p.z), std::sin(6.1f * p.y + 2.9f * p.x)};
}

}  // namespace

void Face(MeshBuilder& m, std::vector<Vec3> corners, Vec3 facing) {
    // Callers may pass corners that coincide: a quad with two equal neighbours becomes a triangle,
    // and one without area is skipped. The list must not be empty.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.front() == corners.back()) corners.pop_back();
    if (corners.size() >= 3 && AreaNormal(corners).Length() > 1e-5f) m.Polygon(corners, facing);
}

void Block(MeshBuilder& m, Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Vec2 topShift) {
    const auto ring = [&](Vec2 size, Vec2 shift, float y) {
        return Ring{AtY(RoundedRect(size, 0.0f), base.y + y, Vec2{base.x, base.z} + shift)};
    };
    // The bottom is left open, so a block should stand on or in something.
    m.Loft({ring(bottomSize, {}, 0.0f), ring(topSize, topShift, height)}, {.capStart = false});
}

void Block(MeshBuilder& m, Vec3 base, Vec3 size) {
    Block(m, base, {size.x, size.z}, {size.x, size.z}, size.y);
}

void Seat(MeshBuilder& m, Vec3 point, float width, bool headrest) {
    using namespace Seating;
    const auto seat = m.Push(At(point));
    Block(m, {0.0f, 0.0f, 0.06f}, {width, 0.5f}, {width - 0.04f, 0.46f}, kCushionTop);
    // This frame nests in the seat's own, so the back and headrest lean together about the rear of
    // the cushion.
    const auto back = m.Push({{0.0f, kCushionTop, kBackrestAt}, Quat::Euler(-kRecline, 0.0f, 0.0f)});
    Block(m, {0.0f, 0.0f, -0.06f}, {width, 0.12f}, {width - 0.1f, 0.08f}, 0.6f);
    if (headrest) Block(m, {0.0f, 0.61f, -0.08f}, {0.22f, 0.16f, 0.07f});
}

void SteeringWheel(MeshBuilder& m, Vec3 seatPoint) {
    constexpr int kSides = 6;
    const auto wheel = m.Push({seatPoint + Seating::kWheelCentre, Quat::Euler(20.0f, 0.0f, 0.0f)});
    std::vector<Vec3> rim = AtZ(Ellipse({Seating::kWheelRadius, Seating::kWheelRadius}, kSides), 0.0f);
    // Repeating the first point closes the rim.
    rim.push_back(rim.front());
    With(m, kVoid).Tube(rim, {0.022f}, 3);
    m.TaperedBox({0.0f, -0.03f, 0.1f}, {0.06f, 0.2f}, {0.3f, 0.2f}, 0.05f);
}

MeshData Lining(const MeshData& shell) {
    MeshData lining = Pick(shell, false);
    // Reversing the whole list turns each triangle's winding, and the normals are negated to
    // match, so the shell is seen from within.
    std::ranges::reverse(lining.indices);
    for (Vertex& vertex : lining.vertices) {
        vertex.normal = -vertex.normal;
        Dull(vertex, kLining.color);
    }
    return lining;
}

MeshPtr Charred(const MeshData& model) {
    MeshData remains = Pick(model, false);
    for (Vertex& vertex : remains.vertices) {
        const Vec3 ripple = Ripple(vertex.position);
        // The tint must be read before Dull clears it. Former paint rusts in patches, the rest
        // evenly at 0.1.
        const float rust = vertex.tint == kPaintTint ? 0.45f + 0.55f * ripple.x * ripple.y : 0.1f;
        Dull(vertex, Lerp(kSoot, kRust, rust));
        vertex.position += ripple * kDent;
    }
    return Mesh::Make(std::move(remains));
}

Shell Split(const MeshData& model) {
    MeshData glass = Pick(model, true);
    // The glass is null for a model without any, so callers must check it.
    return {Mesh::Make(Pick(model, false)), glass.indices.empty() ? nullptr : Mesh::Make(std::move(glass))};
}

MaterialPtr PaintMaterial(Color paint) {
    static std::vector<MaterialPtr> mixed;
    // The colour in the first palette slot is the key, so a repeated colour gets the same material
    // back.
    const auto found = std::ranges::find(mixed, paint, [](const MaterialPtr& m) { return m->palette.front(); });
    if (found != mixed.end()) return *found;
    return mixed.emplace_back(MakeMaterial({.palette = {paint, kGlassColor}, .emission = 1.0f}));
}

const MaterialPtr& GlassMaterial() {
    static const MaterialPtr material = MakeMaterial(
        {.color = kGlassColor.WithAlpha(kGlassOpacity), .palette = {kWhite, kWhite}, .blend = Blend::Alpha});
    return material;
}

}  // namespace Corvid::Content::Finish
