#include "missions/route/CarLine.h"

#include "core/hub/GameManager.h"
#include "core/projectiles/PathPreview.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid {

void CarNavMesh::OnFrame() {
    if (!car) return;
    const Vec3 position = car->Position();
    if (!std::exchange(first, true) || setDest) {
        Self().Need<NavAgent>().Warp(position);
    } else {
        Self().SetPosition({position.x, Self().Position().y, position.z + car->Forward().z});
    }
}

void CarLine::OnCreate() {
    _mesh = Self().Need<MeshRenderer>().mesh = Mesh::MakeDynamic();
}

void CarLine::Show(Object& goal) {
    target = goal;
    point->car = GameManager::instance->player;
}

void CarLine::Clear() {
    if (_mesh) _mesh->Clear();
    target = nullptr;
    point->car = nullptr;
}

void CarLine::OnFrame() {
    if (!target || !point) return;
    point->setDest = !Navigation::FindPath(point->Self().Position(), target->Position(), kRoadArea, path);
    LineRender();
}

void CarLine::LineRender() {
    if (path.size() < 2) return;
    ribbon.vertices.clear();
    for (std::size_t corner = 0; corner < path.size(); ++corner) {
        const Vec3 side = SideAt(corner) * (width * 0.5f);
        ribbon.vertices.push_back({.position = path[corner] + side});
        ribbon.vertices.push_back({.position = path[corner] - side});
    }
    StitchRibbon(ribbon);
    _mesh->Set(ribbon);
}

/// To the left of the way at a corner: square to the line from the corner before it to the one after.
Vec3 CarLine::SideAt(std::size_t corner) const {
    const Vec3 before = path[corner > 0 ? corner - 1 : 0];
    const Vec3 after = path[std::min(corner + 1, path.size() - 1)];
    return Cross(after - before, kUp).Normalized();
}

}  // namespace Corvid
