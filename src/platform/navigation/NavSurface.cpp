/*
 * Builds a mesh from baked bytes, owns it, and offers it to NavWorld while enabled.
 */
#include "platform/navigation/NavSurface.h"

#include "platform/navigation/world/NavWorld.h"

namespace Platform {

NavSurface::NavSurface(std::string baked) : mesh_(std::make_unique<NavMesh>(baked)) {}
NavSurface::~NavSurface() = default;

void NavSurface::OnEnable() {
    NavWorld::Get().SetMesh(mesh_.get());
}

void NavSurface::OnDisable() {
    NavWorld& world = NavWorld::Get();
    // Another surface may have set its own mesh since; that one stays.
    if (world.Mesh() == mesh_.get()) world.SetMesh(nullptr);
}

}  // namespace Platform
