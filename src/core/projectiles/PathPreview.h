#pragma once

#include "core/Prelude.h"
#include "platform/render/Mesh.h"

namespace Corvid {

/// Makes the mesh of the MeshRenderer on its object a ribbon along `points`, which fades in from the first.
class PathPreview : public Component {
public:
    float width = 0.1f;
    float fade = 2.0f;  ///< Metres.
    std::vector<Vec3> points;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    MeshPtr _mesh;
    MeshData ribbon;
};

/// Joins the vertices of `ribbon`, two for each point of a line, with triangles.
void StitchRibbon(MeshData& ribbon);

}  // namespace Corvid
