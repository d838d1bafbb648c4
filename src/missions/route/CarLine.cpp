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
        ribbon.vertices.push_back({.position = CentreAt(corner) + side});
        ribbon.vertices.push_back({.position = CentreAt(corner) - side});
    }
    StitchRibbon(ribbon);
    if (repeat > 0.0f) RepeatTexture();
    _mesh->Set(ribbon);
}

/// Counts back from the goal, so that the pattern stays put on the road as the car eats it up.
void CarLine::RepeatTexture() {
    float along = 0.0f;
    for (std::size_t corner = path.size(); corner-- > 0;) {
        ribbon.vertices[2 * corner].uv.y = ribbon.vertices[2 * corner + 1].uv.y = along / repeat;
        if (corner > 0) along -= Distance(CentreAt(corner), CentreAt(corner - 1));
    }
}

Vec3 CarLine::CentreAt(std::size_t corner) const {
    if (corner == 0 || corner + 1 == path.size()) return path[corner];
    const Vec3 in = (path[corner] - path[corner - 1]).Flat().Normalized();
    const Vec3 out = (path[corner + 1] - path[corner]).Flat().Normalized();
    // Where the road merely rises or falls there is nothing to keep clear of.
    constexpr float kLeastTurn = 0.001f;
    return Distance(in, out) < kLeastTurn ? path[corner] : path[corner] + (in - out).Normalized() * berth;
}

/// To the left of the way at a corner: halfway between the sides of the two stretches that meet there.
Vec3 CarLine::SideAt(std::size_t corner) const {
    const Vec3 in = CentreAt(corner) - CentreAt(corner > 0 ? corner - 1 : 0);
    const Vec3 out = CentreAt(std::min(corner + 1, path.size() - 1)) - CentreAt(corner);
    return Cross(in.Normalized() + out.Normalized(), kUp).Normalized();
}

}  // namespace Corvid
