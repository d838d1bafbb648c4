#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/navigation/Navigation.h"

namespace Platform {

/// A point on the mesh.
struct NavPlace {
    dtPolyRef polygon = 0;
    Vec3 point;
};

/// Neighbouring polygons, from a start towards a goal.
using PolygonPath = std::vector<dtPolyRef>;
inline constexpr int kLongestPath = 2048;

dtQueryFilter FilterFor(AreaMask areas);

/// A baked mesh, loaded.
class NavMesh {
public:
    /// Throws Fatal when `baked` is not such data.
    explicit NavMesh(std::string_view baked);

    /// The nearest place within a box of `halfSize` round `point`.
    std::optional<NavPlace> Nearest(Vec3 point, Vec3 halfSize, AreaMask areas) const;

    /// Searches no more than `budget` polygons. The path ends as near to the goal as the search came.
    PolygonPath Search(const NavPlace& from, const NavPlace& to, AreaMask areas, int budget);

    bool FindCorners(const NavPlace& from, const NavPlace& to, AreaMask areas, std::vector<Vec3>& corners);
    std::vector<Vec3> Triangles() const;
    const Bounds& Extent();

    dtNavMeshQuery query;
    dtNavMeshQuery slicedQuery;  ///< For the one search that spans frames.

private:
    /// A path that FindCorners was asked for lately. Its callers ask every frame, from a little further along.
    struct KnownPath {
        dtPolyRef goal = 0;
        AreaMask areas = 0;
        PolygonPath polygons;
    };

    void AddTile(std::string_view data);
    const PolygonPath& PathBetween(const NavPlace& from, const NavPlace& to, AreaMask areas);

    dtNavMesh mesh_;
    std::vector<KnownPath> known_;
    Bounds extent_;
};

/// The result of a query's sliced search, however far that came.
PolygonPath FinishSearch(dtNavMeshQuery& query);

}  // namespace Platform
