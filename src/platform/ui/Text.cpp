/*
 * Lays text out in its widget's rectangle and draws a textured quad for each letter from the glyph
 * atlas. The last layout is kept in mutable members and made anew only when the text, the format
 * or the room differs, so the queries and Draw share it.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/drawing/GlyphAtlas.h"
#include "platform/ui/drawing/Sketch.h"

namespace Platform {
namespace {

constexpr int kLargestRaster = 256;   ///< Pixels to the em.
constexpr float kRungsPerOctave = 2;  ///< Of the sizes at which text that is being scaled is rastered.

// Upright and at just the canvas scale, so that a texel can match a pixel.
bool IsAtRest(const WidgetFrame& frame) {
    const float scale = Canvas::ScreenScale();
    return frame.right == Vec2{scale, 0.0f} && frame.up == Vec2{0.0f, scale};
}

/// Text at rest gets its very size. Text that pulses or recedes would fill the atlas with one for every frame.
int RasterSize(float pixels, bool atRest) {
    // Rounds up to the next half octave: 20 pixels become 2^4.5, about 22.6, and so a raster of
    // 23, which sizes from just above 16 share.
    if (!atRest) pixels = std::exp2(std::ceil(std::log2(pixels) * kRungsPerOctave) / kRungsPerOctave);
    return std::clamp(RoundToInt(pixels), 1, kLargestRaster);
}

}  // namespace

const TextLayout& Text::LayoutIn(Vec2 room) const {
    if (text != laidText_ || format != laidFormat_ || room != laidRoom_) {
        layout_ = TextLayout::Of(laidText_ = text, laidFormat_ = format, laidRoom_ = room);
    }
    return layout_;
}

bool Text::IsClipped() const {
    return !LayoutIn(Self().Need<Widget>().Size()).fits;
}

Rect Text::ScreenBounds() const {
    WidgetFrame frame = Self().Need<Widget>().Frame();
    const Rect& bounds = LayoutIn(frame.rect.Size()).bounds;
    // The layout counts from the rectangle's lower left corner and the frame from its pivot, hence
    // the shift by rect.min.
    frame.rect = {frame.rect.min + bounds.min, frame.rect.min + bounds.max};
    return frame.ScreenBounds();
}

void Text::Draw(Sketch& sketch, const WidgetFrame& frame) const {
    if (color.a <= 0.0f || LayoutIn(frame.rect.Size()).letters.empty()) return;
    // layout_ is current here only because the line above has called LayoutIn with this frame's
    // size; DrawLetters relies on that too.
    if (layout_.size * frame.PixelsPerUnit() < 1.0f) return;
    sketch.Use(sketch.Atlas().Picture());
    // Drawn first, so that the letters cover it. At half the text's alpha the outline keeps a
    // quarter of its own.
    if (outline > 0.0f) DrawLetters(sketch, frame, outline, outlineColor.WithAlpha(outlineColor.a * Square(color.a)));
    DrawLetters(sketch, frame, 0.0f, color);
}

void Text::DrawLetters(Sketch& sketch, const WidgetFrame& frame, float grownBy, Color ink) const {
    const bool atRest = IsAtRest(frame);
    const int raster = RasterSize(layout_.size * frame.PixelsPerUnit(), atRest);
    // At rest a texel is exactly one pixel, whatever RasterSize rounded off. Otherwise, or at the
    // largest raster, the letters are stretched to the layout's size.
    const float unitsPerTexel =
        atRest && raster < kLargestRaster ? 1.0f / frame.right.x : layout_.size / static_cast<float>(raster);
    // Rounds up only past a quarter: 2.2 texels give 2, and 2.3 give 3.
    const int grownTexels = CeilToInt(grownBy / unitsPerTexel - 0.25f);
    const Vec2 right = frame.right * unitsPerTexel;
    const Vec2 up = frame.up * unitsPerTexel;
    const Color32 inked = sketch.Inked(ink);

    for (const auto& [code, place] : layout_.letters) {
        // A letter that found no room comes back empty, and its quad has no area.
        const auto& [box, uv] = sketch.Atlas().Find(format.font, code, raster, grownTexels);
        Vec2 pen = frame.ToScreen(frame.rect.min + place);
        // Puts the baseline on a whole pixel, so that rows of texels meet rows of pixels.
        if (atRest) pen.y = std::floor(pen.y + 0.5f);
        const std::uint32_t first = sketch.NextVertex();
        sketch.Vertex(pen + right * box.min.x + up * box.min.y, uv.min, inked);
        sketch.Vertex(pen + right * box.min.x + up * box.max.y, {uv.min.x, uv.max.y}, inked);
        sketch.Vertex(pen + right * box.max.x + up * box.max.y, uv.max, inked);
        sketch.Vertex(pen + right * box.max.x + up * box.min.y, {uv.max.x, uv.min.y}, inked);
        sketch.Quad(first, first + 1, first + 2, first + 3);
    }
}

}  // namespace Platform
