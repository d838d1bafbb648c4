/*
 * Builds the triangles of one image, whether rounded, stroked, sliced or bent into an arc. The
 * constructor picks the texture and opens the batch, so drawing must follow before anything else
 * calls Use() on the same sketch. Curved outlines are spokes crossed by contours at several radii,
 * and Sweep() fills the bands between them. Points stay in the widget's units until Vertex()
 * places them on the screen.
 */
#include "platform/ui/drawing/Shapes.h"

#include <array>

#include "platform/ui/drawing/GlyphAtlas.h"

namespace Platform {
namespace {

// Also bounds the spoke arrays: a quarter circle gets at most 24 segments, so four corners of 25
// spokes fill the 96 + 4 of RoundedRect().
constexpr int kMostSegments = 96;  ///< To a whole circle.

/// Pixels. A smaller plain shape takes its white from the glyph atlas, and so joins the batch of the text round it; a
/// larger one is worth a batch of its own that reads no texture.
constexpr float kLargeArea = 160.0f * 160.0f;

Vec2 Clockwise(float degreesFromTop) {
    return {std::sin(degreesFromTop * kDegToRad), std::cos(degreesFromTop * kDegToRad)};
}

/// `v` turned clockwise by the angle that Clockwise() made `turn` of.
Vec2 Turned(Vec2 v, Vec2 turn) {
    // `turn` holds a sine in x and a cosine in y: {0, 1}, up, with the quarter turn {1, 0} gives
    // {1, 0}, right.
    return {v.x * turn.y + v.y * turn.x, v.y * turn.y - v.x * turn.x};
}

}  // namespace

Shapes::Shapes(Sketch& sketch, const WidgetFrame& frame, const Rect& whole, const Image& image)
    : sketch_(sketch),
      frame_(frame),
      image_(image),
      whole_(whole),
      perUnit_{1.0f / whole.Size().x, 1.0f / whole.Size().y},
      uv_(image.sprite.uv),
      color_(sketch.Inked(image.color)),
      flatColor_(color_),
      pixelsPerUnit_(std::max(frame.PixelsPerUnit(), 1e-3f)),
      fringe_(0.5f * std::max(image.softness, 1.0f / pixelsPerUnit_)) {
    if (image.sprite.texture || whole.Size().x * whole.Size().y * Square(pixelsPerUnit_) > kLargeArea) {
        sketch.Use(image.sprite.texture);
    } else {
        sketch.Use(sketch.Atlas().Picture());
        // Both corners are one point, so the uv size is zero and every vertex reads the same white
        // whatever its share.
        uv_ = {sketch.Atlas().WhiteUv(), sketch.Atlas().WhiteUv()};
    }
}

void Shapes::Vertex(Vec2 local, Vec2 share, bool opaque) {
    Color32 color = flatColor_;
    if (const auto& ramp = image_.gradient) {
        color = color_ * Lerp(ramp->from, ramp->to, ramp->horizontal ? share.x : share.y);
    }
    // Only alpha is cleared, so a fringe keeps the colour of the edge it fades from.
    if (!opaque) color.a = 0;
    sketch_.Vertex(frame_.ToScreen(local), uv_.min + Scale(uv_.Size(), share), color);
}

/// Enough to keep every chord within a fifth of a pixel of the curve.
int Shapes::SegmentsFor(float radius, float degrees) const {
    // A radius of 16 pixels gives 5 * 4 = 20 segments to the circle and 5 to a quarter. The least
    // is 1, because callers divide by the result.
    const float perCircle = std::min(5.0f * std::sqrt(radius * pixelsPerUnit_), float{kMostSegments});
    return std::max(static_cast<int>(std::ceil(perCircle * std::min(std::abs(degrees) / 360.0f, 1.0f))), 1);
}

// Vertices are laid spoke by spoke, so contour k of spoke i is at first + i * stride + k, which
// RoundedRect() relies on. If `closed`, the last spoke is joined to the first as well.
std::uint32_t Shapes::Sweep(std::span<const Spoke> spokes, std::span<const Contour> contours, bool closed) {
    const std::uint32_t first = sketch_.NextVertex();
    for (const auto& [centre, out] : spokes) {
        for (const auto& [radius, opaque] : contours) Vertex(centre + out * radius, opaque);
    }
    const auto count = static_cast<std::uint32_t>(spokes.size());
    const auto stride = static_cast<std::uint32_t>(contours.size());
    for (std::uint32_t i = 0; i + (closed ? 0 : 1) < count; ++i) {
        const std::uint32_t a = first + i * stride;
        const std::uint32_t b = i + 1 == count ? first : a + stride;
        for (std::uint32_t k = 0; k + 1 < stride; ++k) sketch_.Quad(a + k, a + k + 1, b + k + 1, b + k);
    }
    return first;
}

void Shapes::SharpRect(const Rect& rect) {
    const std::uint32_t first = sketch_.NextVertex();
    for (const Vec2 corner : {rect.min, Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}}) {
        Vertex(corner, true);
    }
    sketch_.Quad(first, first + 1, first + 2, first + 3);
}

void Shapes::RoundedRect(const Rect& rect) {
    const float stroke = image_.stroke;
    if (image_.cornerRadius <= 0.0f && stroke <= 0.0f && image_.softness <= 0.0f) return SharpRect(rect);

    const float largest = 0.5f * std::min(rect.Size().x, rect.Size().y);
    // Room for the stroke and its fringe keeps the innermost contour from passing the centre: with
    // square corners, a stroke of 3 and a fringe of 0.5 the radius is 3.5 and that contour is at
    // 0. Half the shorter side still wins.
    const float radius = std::min(std::max(image_.cornerRadius, stroke + fringe_), largest);
    const Rect core{rect.min + Vec2{radius, radius}, rect.max - Vec2{radius, radius}};
    const int segments = SegmentsFor(radius, 90.0f);
    const Vec2 turn = Clockwise(90.0f / static_cast<float>(segments));

    std::array<Spoke, kMostSegments + 4> spokes;
    std::uint32_t count = 0;
    Vec2 out{0.0f, 1.0f};
    // Corners go clockwise from the top right, and `out` carries over from one to the next. The
    // last spoke of a corner and the first of the next point the same way from different centres,
    // so the band between them is the straight side.
    for (const Vec2 centre : {core.max, Vec2{core.max.x, core.min.y}, core.min, Vec2{core.min.x, core.max.y}}) {
        spokes[count++] = {centre, out};
        for (int i = 0; i < segments; ++i) spokes[count++] = {centre, out = Turned(out, turn)};
    }

    const float solid = std::max(radius - fringe_, 0.0f);
    const float hole = radius - stroke;
    // From the outside in. Radius 10, stroke 3 and fringe 0.5 give 10.5, 9.5, 7.5 and 6.5; the
    // third is held to `solid` so that a stroke thinner than its two fringes does not fold over.
    const Contour contours[] = {
        {radius + fringe_, false}, {solid, true}, {std::min(hole + fringe_, solid), true}, {hole - fringe_, false}};
    // A filled shape has two vertices to a spoke, the second on the solid contour, hence the + 1
    // here and the steps of 2 below. The outline is convex, so a fan from its first solid vertex
    // fills it.
    const std::uint32_t inner = Sweep({spokes.data(), count}, {contours, stroke > 0.0f ? 4u : 2u}, true) + 1;
    if (stroke > 0.0f) return;
    for (std::uint32_t i = 2; i < count; ++i) sketch_.Triangle(inner, inner + 2 * (i - 1), inner + 2 * i);
}

void Shapes::Slices(const Rect& rect) {
    const Sprite& sprite = image_.sprite;
    const Vec2 share{sprite.border / (static_cast<float>(sprite.texture->Width()) * sprite.uv.Size().x),
                     sprite.border / (static_cast<float>(sprite.texture->Height()) * sprite.uv.Size().y)};
    // In a small rectangle the corners shrink to meet in the middle, while their shares of the
    // picture stay whole.
    const float edge = std::min({sprite.border, 0.5f * rect.Size().x, 0.5f * rect.Size().y});
    const Vec2 lines[] = {rect.min, rect.min + Vec2{edge, edge}, rect.max - Vec2{edge, edge}, rect.max};
    const Vec2 shares[] = {{}, share, Vec2{1.0f, 1.0f} - share, {1.0f, 1.0f}};

    const std::uint32_t first = sketch_.NextVertex();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            Vertex({lines[column].x, lines[row].y}, {shares[column].x, shares[row].y}, true);
        }
    }
    for (std::uint32_t slice = 0; slice < 9; ++slice) {
        // Skips the last vertex of each row of four, which starts no slice: slice 3 begins at
        // vertex 4 and slice 8 at 10.
        const std::uint32_t corner = first + slice + slice / 3;
        sketch_.Quad(corner, corner + 4, corner + 5, corner + 1);
    }
}

void Shapes::Fan(Vec2 centre, float radius, float start, float sweep, float stroke) {
    const int segments = SegmentsFor(radius, sweep);
    const Vec2 turn = Clockwise(sweep / static_cast<float>(segments));
    std::array<Spoke, kMostSegments + 1> spokes;
    spokes[0] = {centre, Clockwise(start)};
    for (int i = 1; i <= segments; ++i) spokes[i] = {centre, Turned(spokes[i - 1].out, turn)};

    // Without a stroke this puts the third contour at radius 0, the centre, and the fourth is left
    // out.
    const float hole = stroke > 0.0f ? radius - stroke : -fringe_;
    const Contour contours[] = {
        {radius + fringe_, false}, {radius - fringe_, true}, {hole + fringe_, true}, {hole - fringe_, false}};
    Sweep({spokes.data(), static_cast<std::size_t>(segments) + 1}, {contours, stroke > 0.0f ? 4u : 3u}, false);
}

void Shapes::Arc(float start, float sweep) {
    const float radius = 0.5f * std::min(whole_.Size().x, whole_.Size().y);
    const float stroke = image_.stroke;
    Fan(whole_.Centre(), radius, start, sweep, stroke);
    if (stroke <= 0.0f || std::abs(sweep) >= 360.0f) return;

    // A cap is a half disc on the middle line of the stroke, swept from its outer edge to its
    // inner one on the side away from the arc.
    const auto cap = [&](float angle, float way) {
        Fan(whole_.Centre() + Clockwise(angle) * (radius - 0.5f * stroke), 0.5f * stroke, angle, way * 180.0f, 0.0f);
    };
    cap(start, -Sign(sweep));
    cap(start + sweep, Sign(sweep));
}

}  // namespace Platform
