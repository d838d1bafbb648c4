/*
 * Turns the triangles and solids that reach into one tile into the bytes of a Detour tile. The
 * triangles become a field of cells, the solids are cut out of it, the remaining ground is
 * outlined as polygons, and these are packed together with finer heights. Each stage reads what
 * the one before it left, and the first failure stops the bake and sets the tile's failed flag. A
 * tile without ground is no failure: its data just stays empty.
 */
#include "platform/navigation/world/TileBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>
#include <memory>

namespace Platform {
namespace {

constexpr float kCellHeight = 0.05f;  ///< Metres; fine enough to tell a pavement from the road under it.
constexpr float kHeadroom = 1.8f;
constexpr float kClimb = 0.35f;
constexpr float kSteepestCosine = 0.7f;
// 1.8 m in cells of 0.05 m makes 36. The cast cuts off any fraction, so a height that is no
// multiple of the cell loses up to a cell.
constexpr int kHeadroomCells = static_cast<int>(kHeadroom / kCellHeight);
constexpr int kClimbCells = static_cast<int>(kClimb / kCellHeight);
// Ground within 2 x 0.3 = 0.6 m of an edge or a cut-out is taken away, so a path can be walked
// along its very border.
constexpr int kClearanceCells = 2;
constexpr int kSideCells = kNavTileCells + 2 * kNavBorderCells;
constexpr int kSmallestIslandCells = 64;
constexpr int kMergedRegionCells = 1600;
constexpr float kOutlineErrorCells = 1.3f;
constexpr int kLongestEdgeCells = 64;
constexpr float kHeightSampleSpacing = 4.0f;  ///< Metres.
constexpr float kHeightError = 0.15f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// An area's number in Recast is its mask, which leaves 0 as Recast's "not walkable".
unsigned char AreaOf(const NavGeometry::Triangle& triangle) {
    const Vec3 normal = Cross(triangle.b - triangle.a, triangle.c - triangle.a).Normalized();
    // A cosine of 0.7 allows slopes up to about 45 degrees. A triangle wound to face down has a
    // negative y here and is never walkable. Recast's spans keep an area in six bits, so a mask
    // must fit in those.
    return normal.y > kSteepestCosine ? static_cast<unsigned char>(triangle.areas) : RC_NULL_AREA;
}

bool Rasterise(rcContext& context, NavTile& tile, rcCompactHeightfield& ground) {
    // Where two surfaces share a cell the later one decides its area, and that should be the upper one.
    std::ranges::stable_sort(tile.triangles, {}, [](const auto* t) { return std::max({t->a.y, t->b.y, t->c.y}); });
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    // The cell count comes from the constants and not from the bounds, which therefore have to be
    // 202 x 0.3 = 60.6 m wide each way.
    bool fine = rcCreateHeightfield(&context, *field, kSideCells, kSideCells, &tile.bounds.min.x, &tile.bounds.max.x,
                                    kNavCellSize, kCellHeight);
    for (const auto* t : tile.triangles) {
        fine = fine && rcRasterizeTriangle(&context, &t->a.x, &t->b.x, &t->c.x, AreaOf(*t), *field);
    }
    if (!fine) return false;
    // This looks at the gap up to the next span, so it has to wait until all triangles are in.
    rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, *field);
    return rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *field, ground);
}

void CutOut(rcContext& context, const Pose& solid, rcCompactHeightfield& ground) {
    // Recast tests the middles of cells, which a thin post would slip between.
    const Pose grown{solid.position, solid.rotation, solid.scale + Vec3{kNavCellSize, 0.0f, kNavCellSize}};
    const std::array footprint{grown.ToOuter({-0.5f, 0.0f, -0.5f}), grown.ToOuter({-0.5f, 0.0f, 0.5f}),
                               grown.ToOuter({0.5f, 0.0f, 0.5f}), grown.ToOuter({0.5f, 0.0f, -0.5f})};
    const Bounds bounds = Bounds::Around(kZero, kOne * 0.5f).Placed(solid);
    // A solid from 1 m to 3 m high clears ground between -0.8 m and 2.9 m. Ground lower than that
    // keeps its headroom, and the solid's own top at 3 m stays walkable. Recast reads the corners
    // as one run of floats, so Vec3 must be three floats without padding.
    rcMarkConvexPolyArea(&context, &footprint[0].x, footprint.size(), bounds.min.y - kHeadroom,
                         bounds.max.y - 2.0f * kCellHeight, RC_NULL_AREA, ground);
}

bool Outline(rcContext& context, rcCompactHeightfield& ground, rcPolyMesh& polygons) {
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // Regions grow from the distance field, which has to measure the ground after erosion. No
    // contours at all counts as success and leaves the mesh with no polygons.
    return rcErodeWalkableArea(&context, kClearanceCells, ground) && rcBuildDistanceField(&context, ground) &&
           rcBuildRegions(&context, ground, kNavBorderCells, kSmallestIslandCells, kMergedRegionCells) &&
           rcBuildContours(&context, ground, kOutlineErrorCells, kLongestEdgeCells, *contours) &&
           (contours->nconts == 0 || rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons));
}

bool Pack(const rcPolyMesh& polygons, const rcPolyMeshDetail& heights, NavTile& tile) {
    // Detour's filters test a polygon's flags and not its area, so the mask is needed in both.
    // With flags left at 0, the standard filter would turn every polygon away.
    std::copy_n(polygons.areas, polygons.npolys, polygons.flags);
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .detailMeshes = heights.meshes,
                                 .detailVerts = heights.verts,
                                 .detailVertsCount = heights.nverts,
                                 .detailTris = heights.tris,
                                 .detailTriCount = heights.ntris,
                                 .tileX = tile.column,
                                 .tileY = tile.row,
                                 .walkableHeight = kHeadroom,
                                 .walkableRadius = kClearanceCells * kNavCellSize,
                                 .walkableClimb = kClimb,
                                 .cs = kNavCellSize,
                                 .ch = kCellHeight,
                                 .buildBvTree = true};
    // Recast has already taken the border off these bounds, 5 cells or 1.5 m a side, and the
    // vertices count from this corner. The bounds of the tile itself would shift the mesh.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    tile.data.assign(data, data + size);
    tile.polygonCount = polygons.npolys;
    dtFree(data);
    return true;
}

bool TryBake(NavTile& tile) {
    rcContext context(false);
    const Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!Rasterise(context, tile, *ground)) return false;
    // The cutting comes before Outline, whose erosion then keeps the clearance round solids too.
    for (const Pose* solid : tile.solids) CutOut(context, *solid, *ground);

    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!Outline(context, *ground, *polygons)) return false;
    if (polygons->npolys == 0) return true;

    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    return rcBuildPolyMeshDetail(&context, *polygons, *ground, kHeightSampleSpacing, kHeightError, *heights) &&
           Pack(*polygons, *heights, tile);
}

}  // namespace

void BakeTile(NavTile& tile) {
    if (std::ranges::none_of(tile.triangles, [](const auto* triangle) { return triangle->areas != 0; })) return;
    tile.failed = !TryBake(tile);
}

}  // namespace Platform
