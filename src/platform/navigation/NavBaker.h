#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/navigation/Navigation.h"

namespace Platform {

/// The world as the baker sees it.
struct NavGeometry {
    struct Triangle {
        Vec3 a, b, c;        ///< Clockwise from outside, as in a MeshData.
        AreaMask areas = 0;  ///< What its top is good for; 0 is only in the way.
    };

    std::vector<Triangle> triangles;

    /// Nothing can stand inside these boxes. The position is the centre, and the scale the size.
    std::vector<Pose> solids;

    /// Changes whenever the geometry does.
    std::uint64_t Hash() const;
};

/// A tiled mesh for people, as the bytes that a NavSurface takes.
std::string BakeNavMesh(const NavGeometry& geometry);

}  // namespace Platform
