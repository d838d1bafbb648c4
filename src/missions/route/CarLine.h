#pragma once

#include "core/Prelude.h"
#include "platform/render/Mesh.h"

namespace Corvid {

/// Stays on the road just ahead of the player's car, as the start of a route. Its object carries a NavAgent.
class CarNavMesh : public Component {
public:
    Ref<Object> car;       ///< Off when empty.
    bool setDest = false;  ///< The last query found no way.

private:
    void OnFrame() override;

    bool first = false;
};

/// A ribbon along the roads from `point` to `target`, as the mesh of the MeshRenderer on its object. The ribbon is in
/// world coordinates, so that object stands at the origin, or just above it to lift the line off the road.
class CarLine : public Component {
public:
    Ref<CarNavMesh> point;
    float width = 1.0f;
    float berth = 0.0f;   ///< Metres by which it swings wide of each corner, which the path itself grazes.
    float repeat = 0.0f;  ///< Metres after which its texture repeats; 0 stretches that over the corners once.

    Ref<Object> target;  ///< Off when empty.
    std::vector<Vec3> path;

    /// Leads the player to `goal`.
    void Show(Object& goal);
    void Clear();

    /// Rebuilds the ribbon from `path`. With fewer than two corners it stays as it is.
    void LineRender();

private:
    void OnCreate() override;
    void OnFrame() override;
    void RepeatTexture();
    Vec3 CentreAt(std::size_t corner) const;
    Vec3 SideAt(std::size_t corner) const;

    MeshPtr _mesh;
    MeshData ribbon;
};

}  // namespace Corvid
