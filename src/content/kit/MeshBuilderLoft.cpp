/*
 * Skins a row of rings with quads and closes the ends with polygons. Loft checks the rings and
 * asks Sense once which way they run, then passes that sign to the bands and caps so that the
 * solid faces outwards. The member brush carries paint from ring to ring and is put back at the
 * end. Repeated points and rings are allowed: faces without area have a zero normal, are left out,
 * and so produce creases.
 */
#include <stdexcept>

#include "content/kit/MeshBuilder.h"

namespace Corvid::Content {
namespace {

/// The face between a ring and the next. There is none before the first ring or after the last.
Vec3 FaceNormal(const std::vector<Ring>& rings, int band, int side) {
    if (band < 0 || band + 1 >= static_cast<int>(rings.size())) return kZero;
    const std::vector<Vec3>&low = rings[band].points, &high = rings[band + 1].points;
    const std::size_t from = (side + low.size()) % low.size(), to = (from + 1) % low.size();
    // The cross product of the diagonals still works when one edge has shrunk to a point, as at
    // the pole of a sphere. The index above wraps, so side -1 means the last side.
    const Vec3 normal = Cross(high[to] - low[from], high[from] - low[to]);
    const float length = normal.Length();
    return length > 1e-12f ? normal / length : kZero;
}

// Adds the four faces around a point; Frame::Normal later brings the sum to unit length. Where a
// ring is given twice, the band between the copies adds zero, so each copy takes its normal from
// its own side only and the edge stays sharp.
Vec3 PointNormal(const std::vector<Ring>& rings, int ring, int point) {
    return FaceNormal(rings, ring - 1, point - 1) + FaceNormal(rings, ring - 1, point) +
           FaceNormal(rings, ring, point - 1) + FaceNormal(rings, ring, point);
}

/// 1 when FaceNormal points out of the solid and -1 when into it, by the sign of the volume that it encloses.
float Sense(const std::vector<Ring>& rings) {
    const Vec3 origin = rings.front().points.front();
    // The first ring needs no term, because the origin lies on it. The total is three times the
    // volume, so a unit cube gives 3, but only the sign is used.
    float volume = Dot(AreaNormal(rings.back().points), rings.back().points.front() - origin);
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        const std::vector<Vec3>&low = rings[band].points, &high = rings[band + 1].points;
        for (std::size_t from = 0; from < low.size(); ++from) {
            const std::size_t to = (from + 1) % low.size();
            const Vec3 middle = (low[from] + low[to] + high[from] + high[to]) * 0.25f;
            volume += Dot(Cross(high[to] - low[from], high[from] - low[to]) * 0.5f, middle - origin);
        }
    }
    return Sign(volume);
}

}  // namespace

void MeshBuilder::Loft(const std::vector<Ring>& rings, const LoftSetup& setup) {
    const auto differs = [&](const Ring& ring) { return ring.points.size() != rings.front().points.size(); };
    if (rings.size() < 2 || rings.front().points.size() < 3 || std::ranges::any_of(rings, differs)) {
        throw std::invalid_argument("a loft needs two or more rings with the same number of points");
    }
    const Brush before = brush;
    const float sense = Sense(rings);
    for (int band = 0; band + 1 < static_cast<int>(rings.size()); ++band) {
        // A ring without a brush goes on with the previous ring's. This comes before the start cap
        // so that the cap gets the first ring's paint.
        brush = rings[band].brush.value_or(brush);
        if (band == 0 && setup.capStart) LoftCap(rings.front(), AreaNormal(rings.front().points) * -sense);
        LoftBand(rings, band, sense, setup);
    }
    brush = rings.back().brush.value_or(brush);
    if (setup.capEnd) LoftCap(rings.back(), AreaNormal(rings.back().points) * sense);
    brush = before;
}

void MeshBuilder::LoftBand(const std::vector<Ring>& rings, int band, float sense, const LoftSetup& setup) {
    const Brush ofBand = brush;
    const bool smooth = setup.shading == Shading::Smooth;
    const int count = static_cast<int>(rings[band].points.size());
    for (int side = 0; side < count; ++side) {
        const Vec3 flat = FaceNormal(rings, band, side);
        if (flat == kZero) continue;
        // Each face has its own vertices even when smooth, so jitter would show up the seams that
        // the shared normals hide.
        if (smooth) brush.jitter = 0.0f;
        if (setup.paint) setup.paint(band, side, brush);
        const Vertex painted = Painted();
        const auto corner = [&](int ring, int point) {
            Vertex vertex = painted;
            if (rings[ring].skin) SetSkin(vertex, *rings[ring].skin);
            const Vec3 normal = (smooth ? PointNormal(rings, ring, point) : flat) * sense;
            return AddVertex(vertex, rings[ring].points[point], frames_.back().Normal(normal));
        };
        const int next = (side + 1) % count;
        std::uint32_t quad[] = {corner(band, side), corner(band, next), corner(band + 1, next), corner(band + 1, side)};
        // Swapping the second and fourth corners reverses the winding but keeps the diagonal from
        // 0 to 2.
        if (sense < 0.0f) std::swap(quad[1], quad[3]);
        AddTriangle(quad[0], quad[1], quad[2]);
        AddTriangle(quad[0], quad[2], quad[3]);
        brush = ofBand;
    }
}

void MeshBuilder::LoftCap(const Ring& ring, Vec3 facing) {
    std::vector<Vec3> corners = ring.points;
    // Rings may repeat a point to match their neighbours' count, as the ends of ChamferedBox do. A
    // ring shrunk to one point leaves Polygon nothing to draw.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    const std::size_t mark = Mark();
    Polygon(corners, facing);
    if (!ring.skin) return;
    for (Vertex& vertex : Since(mark)) SetSkin(vertex, *ring.skin);
}

}  // namespace Corvid::Content
