#pragma once

#include <span>

#include "platform/ui/Image.h"
#include "platform/ui/WidgetFrame.h"
#include "platform/ui/drawing/Sketch.h"

namespace Platform {

/// Turns an Image into triangles. An edge is smoothed by a fringe, a pixel wide, that fades to nothing.
class Shapes {
public:
    /// The image's picture and gradient span `whole`, whatever part of it is drawn.
    Shapes(Sketch& sketch, const WidgetFrame& frame, const Rect& whole, const Image& image);

    void RoundedRect(const Rect& rect);
    void Slices(const Rect& rect);

    /// Degrees clockwise from the top.
    void Arc(float start, float sweep);

private:
    /// A point of an edge, as a centre of curvature and the way out from it.
    struct Spoke {
        Vec2 centre;
        Vec2 out;
    };

    /// A line that follows the edge at `radius` from the centres.
    struct Contour {
        float radius;
        bool opaque;
    };

    void Vertex(Vec2 local, bool opaque) { Vertex(local, ShareOf(local), opaque); }
    void Vertex(Vec2 local, Vec2 share, bool opaque);
    Vec2 ShareOf(Vec2 local) const { return Scale(local - whole_.min, perUnit_); }

    /// Fills the bands between neighbouring contours, and gives the first vertex.
    std::uint32_t Sweep(std::span<const Spoke> spokes, std::span<const Contour> contours, bool closed);
    void SharpRect(const Rect& rect);
    void Fan(Vec2 centre, float radius, float start, float sweep, float stroke);
    int SegmentsFor(float radius, float degrees) const;

    Sketch& sketch_;
    const WidgetFrame& frame_;
    const Image& image_;
    Rect whole_;
    Vec2 perUnit_;
    Rect uv_;
    Color color_;
    Color32 flatColor_;
    float pixelsPerUnit_;
    float fringe_;  ///< Units to either side of the edge.
};

}  // namespace Platform
