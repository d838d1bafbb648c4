/*
 * Turns shapes given in fractions of a pixel into coverage per pixel and blends them into the
 * bitmap. Boxes and lines work out their own coverage, while filled outlines are cut into boxes
 * one row high and lettering into lines. It all ends in Lay, which applies the current opacity, so
 * a caller sets that before drawing.
 */
#include "content/city/art/Easel.h"

#include "content/city/art/Lettering.h"

namespace Corvid::Content::City {
namespace {

/// The pixels from `low` to `high` that lie on a bitmap `size` across.
struct Span {
    int first, end;

    // Rounds outwards and clips to the bitmap: 2.3 to 5.6 gives pixels 2 to 5. A shape wholly
    // outside leaves `first` at or past `end`, and the loops do not run.
    Span(float low, float high, int size)
        : first(static_cast<int>(std::max(low, 0.0f))), end(std::min(static_cast<int>(high + 1.0f), size)) {}
};

float Overlap(int pixel, float low, float high) {
    return std::min(pixel + 1.0f, high) - std::max(static_cast<float>(pixel), low);
}

}  // namespace

void Easel::Lay(int x, int y, Color color, float coverage) {
    // Line passes negative values for pixels beyond its reach, and they must leave the bitmap
    // alone.
    if (coverage <= 0.0f) return;
    Color32& pixel = bitmap.At(x, y);
    pixel = coverage * opacity >= 1.0f ? color : Lerp(pixel.ToColor(), color, Clamp01(coverage) * opacity);
}

void Easel::Box(float x, float y, float width, float height, Color bottom, Color top) {
    const Span columns(x, x + width, bitmap.width), rows(y, y + height, bitmap.height);
    for (int row = rows.first; row < rows.end; ++row) {
        // Taken at the middle of the row, so a box 16 high starts at 0.5 / 16 of the blend.
        const Color color = Lerp(bottom, top, (row + 0.5f - y) / height);
        const float share = Overlap(row, y, y + height);
        for (int column = columns.first; column < columns.end; ++column) {
            Lay(column, row, color, share * Overlap(column, x, x + width));
        }
    }
}

void Easel::Line(Vec2 from, Vec2 to, float width, Color color) {
    // The extra half pixel makes the edge fade over one pixel: at width 4, coverage is 1 at
    // distance 1.5, 0.5 at 2 and 0 at 2.5.
    const float reach = width * 0.5f + 0.5f;
    const Span columns(std::min(from.x, to.x) - reach, std::max(from.x, to.x) + reach, bitmap.width);
    const Span rows(std::min(from.y, to.y) - reach, std::max(from.y, to.y) + reach, bitmap.height);
    const Vec2 leg = to - from;
    // The floor avoids dividing by zero when both ends coincide, which is how Disc draws a circle.
    const float perLength = 1.0f / std::max(leg.LengthSquared(), 1e-6f);
    for (int row = rows.first; row < rows.end; ++row) {
        for (int column = columns.first; column < columns.end; ++column) {
            const Vec2 offset = Vec2{column + 0.5f, row + 0.5f} - from;
            Lay(column, row, color, reach - Distance(offset, leg * Clamp01(Dot(offset, leg) * perLength)));
        }
    }
}

void Easel::Stroke(std::span<const Vec2> points, float width, Color color) {
    for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], width, color);
}

void Easel::Fill(std::span<const Vec2> outline, Color color) {
    // The outline needs at least one point, since an empty range has no minimum.
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, &Vec2::y);
    const Span rows(lowest.y, highest.y, bitmap.height);
    std::vector<float> edges;
    for (int row = rows.first; row < rows.end; ++row) {
        const float y = row + 0.5f;
        edges.clear();
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Vec2 a = outline[i], b = outline[j];
            // Counting just one end of an edge as above the row makes a shared corner count once,
            // and level edges drop out before the division. An edge from (14, 38) to (27, 87)
            // crosses y = 62.5 at x = 20.5.
            if ((a.y > y) != (b.y > y)) edges.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        }
        std::ranges::sort(edges);
        for (std::size_t i = 1; i < edges.size(); i += 2) Box(edges[i - 1], row, edges[i] - edges[i - 1], 1.0f, color);
    }
}

void Easel::Write(std::string_view text, Vec2 centre, Vec2 room, Color color) {
    Lettering lettering(text);
    // Height is kept and only the width gives way: a text 5 units wide in a room of 30 by 10 is
    // scaled by 6 across and 10 up.
    const Vec2 scale{std::min(room.y, room.x / std::max(lettering.width, 0.1f)), room.y};
    for (auto& stroke : lettering.strokes) {
        for (Vec2& point : stroke) point = centre + Scale(point, scale);
        Stroke(stroke, scale.x * 0.2f, color);
    }
}

}  // namespace Corvid::Content::City
