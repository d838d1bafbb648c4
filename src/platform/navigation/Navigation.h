#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Bounds.h"

namespace Platform {

/// The kinds of ground that a query may use. A crossing is both.
using AreaMask = std::uint16_t;
inline constexpr AreaMask kWalkArea = 1;
inline constexpr AreaMask kRoadArea = 4;

/// Queries of the scene's NavSurface. Without one they find nothing.
namespace Navigation {

/// The nearest point of the mesh within `radius`.
std::optional<Vec3> Sample(Vec3 point, float radius, AreaMask areas);

/// Refills `corners` with the whole way, ends included. False, and no corners, when there is no such way. Each end is
/// first moved to the nearest ground of `areas` close by.
bool FindPath(Vec3 from, Vec3 to, AreaMask areas, std::vector<Vec3>& corners);

/// The corners of the mesh's triangles, three for each.
std::vector<Vec3> Triangulation();

/// Round all of those corners; worked out once for each mesh.
Bounds MeshBounds();

}  // namespace Navigation
}  // namespace Platform
