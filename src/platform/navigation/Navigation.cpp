#include "platform/navigation/Navigation.h"

#include "platform/navigation/world/NavWorld.h"

namespace Platform::Navigation {
namespace {

/// How far a path's ends are moved to reach the mesh: from the back of a yard to the road.
constexpr Vec3 kEndReach{25.0f, 8.0f, 25.0f};

}  // namespace

std::optional<Vec3> Sample(Vec3 point, float radius, AreaMask areas) {
    const NavMesh* mesh = NavWorld::Get().Mesh();
    const auto place = mesh ? mesh->Nearest(point, kOne * radius, areas) : std::nullopt;
    if (!place || Distance(place->point, point) > radius) return std::nullopt;
    return place->point;
}

bool FindPath(Vec3 from, Vec3 to, AreaMask areas, std::vector<Vec3>& corners) {
    corners.clear();
    NavMesh* mesh = NavWorld::Get().Mesh();
    if (!mesh) return false;
    const auto start = mesh->Nearest(from, kEndReach, areas);
    const auto end = mesh->Nearest(to, kEndReach, areas);
    return start && end && mesh->FindCorners(*start, *end, areas, corners);
}

std::vector<Vec3> Triangulation() {
    const NavMesh* mesh = NavWorld::Get().Mesh();
    return mesh ? mesh->Triangles() : std::vector<Vec3>();
}

Bounds MeshBounds() {
    NavMesh* mesh = NavWorld::Get().Mesh();
    return mesh ? mesh->Extent() : Bounds();
}

}  // namespace Platform::Navigation
