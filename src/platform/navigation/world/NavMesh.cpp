/*
 * Loads baked tiles into Detour and answers queries on them. The constructor takes the header and
 * then each sized tile off the front of the bytes, and throws Fatal when something does not fit.
 * Nearest gives the places that Search and FindCorners take as ends; FindCorners gets its polygons
 * from PathBetween, which keeps recent paths and calls Search when none fits. A sliced search
 * keeps its state in the query, so Search finishes it before returning.
 */
#include "platform/navigation/world/NavMesh.h"

#include <array>
#include <cstring>

#include "platform/base/Fatal.h"
#include "platform/navigation/world/BakedFormat.h"

namespace Platform {
namespace {

constexpr int kMostNodes = 65535;  ///< The most that Detour can number.
constexpr std::size_t kKnownPaths = 4;
constexpr int kMostCorners = 256;

/// Most points are on the mesh or next to it, where a small box finds them sooner.
constexpr float kCloseBy = 0.5f;

void Require(bool condition) {
    if (!condition) throw Fatal("The navigation mesh is damaged or out of date; build the game again.");
}

std::string_view TakeBytes(std::string_view& bytes, std::size_t count) {
    // Without this, `substr` would quietly give fewer bytes, and Take would read past them.
    Require(count <= bytes.size());
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class T>
T Take(std::string_view& bytes) {
    T value;
    // Copied, not cast, because a value in the bytes may not be aligned for its type.
    std::memcpy(static_cast<void*>(&value), TakeBytes(bytes, sizeof(T)).data(), sizeof(T));
    return value;
}

}  // namespace

dtQueryFilter FilterFor(AreaMask areas) {
    dtQueryFilter filter;
    // A polygon passes when it shares a bit with `areas`: one marked 5 passes for 1 and for 4.
    filter.setIncludeFlags(areas);
    return filter;
}

PolygonPath FinishSearch(dtNavMeshQuery& query) {
    std::array<dtPolyRef, kLongestPath> polygons;
    int count = 0;
    query.finalizeSlicedFindPath(polygons.data(), &count, kLongestPath);
    return {polygons.begin(), polygons.begin() + count};
}

NavMesh::NavMesh(std::string_view baked) {
    const auto header = Take<BakedHeader>(baked);
    Require(header.stamp == BakedHeader::kStamp);
    const dtNavMeshParams params{.orig = {header.origin.x, header.origin.y, header.origin.z},
                                 .tileWidth = header.tileSize,
                                 .tileHeight = header.tileSize,
                                 .maxTiles = std::max(header.tileCount, 1),
                                 .maxPolys = std::max(header.mostPolygons, 1)};
    Require(dtStatusSucceed(mesh_.init(&params)));
    // Both calls advance the same view: the size comes off first, then that many bytes.
    for (int i = 0; i < header.tileCount; ++i) AddTile(TakeBytes(baked, Take<std::uint32_t>(baked)));
    Require(dtStatusSucceed(query.init(&mesh_, kMostNodes)) && dtStatusSucceed(slicedQuery.init(&mesh_, kMostNodes)));
}

void NavMesh::AddTile(std::string_view data) {
    Require(data.size() >= sizeof(dtMeshHeader));
    auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
    std::memcpy(copy, data.data(), data.size());
    const bool added =
        dtStatusSucceed(mesh_.addTile(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr));
    // Detour frees the copy along with the tile, but only once it has accepted it. After a refusal
    // it is still ours, and must go before Require throws.
    if (!added) dtFree(copy);
    Require(added);
}

std::optional<NavPlace> NavMesh::Nearest(Vec3 point, Vec3 halfSize, AreaMask areas) const {
    if (!point.IsFinite()) return std::nullopt;
    const dtQueryFilter filter = FilterFor(areas);
    const auto within = [&](Vec3 box) {
        NavPlace place;
        query.findNearestPoly(&point.x, &box.x, &filter, &place.polygon, &place.point.x);
        // Detour gives any polygon whose bounds reach into the box.
        const bool found = place.polygon != 0 && Bounds::Around(point, box).Contains(place.point);
        return found ? std::optional(place) : std::nullopt;
    };
    // The first box never outgrows the caller's: a half size of 10 becomes 0.5, while 0.2 stays
    // 0.2.
    const auto close = within(Min(halfSize, kOne * kCloseBy));
    return close ? close : within(halfSize);
}

PolygonPath NavMesh::Search(const NavPlace& from, const NavPlace& to, AreaMask areas, int budget) {
    const dtQueryFilter filter = FilterFor(areas);
    query.initSlicedFindPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter);
    // Running out of budget is no failure: the result then leads to the polygon found nearest the
    // goal. Callers must compare its last polygon with the goal's.
    query.updateSlicedFindPath(budget, nullptr);
    return FinishSearch(query);
}

const PolygonPath& NavMesh::PathBetween(const NavPlace& from, const NavPlace& to, AreaMask areas) {
    auto known = std::ranges::find_if(known_, [&](const auto& k) { return k.goal == to.polygon && k.areas == areas; });
    if (known == known_.end()) {
        if (known_.size() == kKnownPaths) known_.pop_back();
        known = known_.insert(known_.begin(), {to.polygon, areas});
    }
    PolygonPath& path = known->polygons;
    // Drops what lies behind the start. A known path 3, 5, 8, 9 asked for from 8 becomes 8, 9;
    // asked for from 5 after that, it empties and is searched again. The reference returned holds
    // only until a later call changes the list.
    path.erase(path.begin(), std::ranges::find(path, from.polygon));
    if (path.empty()) path = Search(from, to, areas, kMostNodes);
    return path;
}

bool NavMesh::FindCorners(const NavPlace& from, const NavPlace& to, AreaMask areas, std::vector<Vec3>& corners) {
    const PolygonPath& path = PathBetween(from, to, areas);
    if (path.empty() || path.back() != to.polygon) return false;
    // Detour writes straight into the vector, so it needs its full size first and is cut to the
    // count afterwards.
    corners.resize(kMostCorners);
    int count = 0;
    query.findStraightPath(&from.point.x, &to.point.x, path.data(), static_cast<int>(path.size()), &corners[0].x,
                           nullptr, nullptr, &count, kMostCorners);
    corners.resize(count);
    return count > 0;
}

std::vector<Vec3> NavMesh::Triangles() const {
    std::vector<Vec3> corners;
    for (int i = 0; i < mesh_.getMaxTiles(); ++i) {
        const dtMeshTile& tile = *mesh_.getTile(i);
        // An unused tile slot has no header.
        for (int p = 0; tile.header && p < tile.header->polyCount; ++p) {
            const dtPoly& polygon = tile.polys[p];
            // Polygons are convex, so a fan from corner 0 covers them: five corners give 0 1 2, 0
            // 2 3 and 0 3 4.
            for (int fan = 2; fan < polygon.vertCount; ++fan) {
                for (const int corner : {0, fan - 1, fan}) {
                    const float* vertex = tile.verts + 3 * polygon.verts[corner];
                    corners.push_back({vertex[0], vertex[1], vertex[2]});
                }
            }
        }
    }
    return corners;
}

const Bounds& NavMesh::Extent() {
    // Worked out on first use, and right only while no tile is added after that.
    if (extent_.IsEmpty()) {
        for (const Vec3 corner : Triangles()) extent_.Grow(corner);
    }
    return extent_;
}

}  // namespace Platform
