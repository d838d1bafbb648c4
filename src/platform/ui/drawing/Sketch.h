#pragma once

#include "platform/render/ScreenList.h"

namespace Platform {

class GlyphAtlas;

/// Adds triangles to a ScreenList, in as few batches as their textures and clipping allow.
class Sketch {
public:
    /// What a widget inherits from those above it.
    struct Ink {
        Rect clip;  ///< Pixels.
        float alpha = 1.0f;
        float light = 0.0f;  ///< See Widget::Emphasis.
    };

    /// Empties `list`.
    Sketch(ScreenList& list, GlyphAtlas& atlas);

    Ink ink;

    GlyphAtlas& Atlas() const { return atlas_; }

    /// What follows is drawn with `texture`, or in plain colour.
    void Use(const TexturePtr& texture);

    /// `color` in the present ink.
    Color Inked(Color color) const;

    std::uint32_t NextVertex() const { return static_cast<std::uint32_t>(list_.vertices.size()); }
    void Vertex(Vec2 position, Vec2 uv, Color32 color) { list_.vertices.push_back({position, uv, color}); }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        for (const std::uint32_t corner : {a, b, c}) list_.indices.push_back(corner);
        list_.batches.back().indexCount += 3;
    }

    /// Corners in order round the edge.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

private:
    ScreenList& list_;
    GlyphAtlas& atlas_;
};

}  // namespace Platform
