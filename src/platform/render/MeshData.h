#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace Platform {

/// A colour in a byte for each channel.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    /// Rounds to nearest: after the clamp the value is never negative, which is where adding a half goes wrong.
    static constexpr std::uint8_t ToByte(float v) {
        return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    }
};

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;  ///< (0, 0) is the texture's bottom left.
    Color32 color;
    std::uint8_t glow = 0;   ///< How far it lights up, 0 to 255, when the material's "_Emission" is 1.
    std::uint8_t gloss = 0;  ///< How much sky and sun it mirrors, 0 to 255: glass, paint, metal.
    std::uint8_t tint = 0;   ///< From 1, the entry of the material's palette that its colour is multiplied by.
    std::array<std::uint8_t, 2> bones{};  ///< Of a skinned mesh.
    std::uint8_t secondBoneWeight = 0;    ///< 0 to 255; the first bone has the rest.
};

/// Triangles in memory. A front face runs clockwise: its normal is Cross(b - a, c - a).
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    Bounds ComputeBounds() const {
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Grow(vertex.position);
        return bounds;
    }
};

}  // namespace Platform
