#pragma once

#include <string>
#include <vector>

#include "platform/navigation/NavBaker.h"

namespace Platform {

inline constexpr float kNavCellSize = 0.3f;  ///< Metres.
inline constexpr int kNavTileCells = 192;
inline constexpr float kNavTileSize = kNavTileCells * kNavCellSize;

/// Cells beyond its own that a tile looks at, so that it agrees with its neighbours along their edges.
inline constexpr int kNavBorderCells = 5;

/// One square of the mesh: what reaches into it, and then what came of that.
struct NavTile {
    int column = 0;
    int row = 0;
    Bounds bounds;  ///< With its border.
    std::vector<const NavGeometry::Triangle*> triangles;
    std::vector<const Pose*> solids;

    std::string data;  ///< Empty where nobody can stand.
    int polygonCount = 0;
    bool failed = false;
};

/// Touches nothing but `tile`, so tiles can be baked side by side.
void BakeTile(NavTile& tile);

}  // namespace Platform
