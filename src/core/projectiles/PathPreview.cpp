/*
 * Rebuilds a ribbon mesh along `points` in each late frame, after its user has filled them in.
 * OnLateFrame lays two vertices for each point, with width and opacity taken from the length so
 * far, and StitchRibbon adds the texture coordinates and triangles. The vertex data must be
 * complete before it is stitched and handed to the mesh.
 */
#include "core/projectiles/PathPreview.h"

#include "core/camera/CameraHandler.h"
#include "core/hub/GameManager.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid {
namespace {

constexpr float kWidening = 0.006f;  ///< For each metre of its length, so that the far end still shows.

}  // namespace

void PathPreview::OnCreate() {
    // The renderer and `_mesh` share one mesh, so a later Set changes what is drawn.
    _mesh = Self().Need<MeshRenderer>().mesh = Mesh::MakeDynamic();
}

void PathPreview::OnLateFrame() {
    const Vec3 eye = GameManager::instance->playerCamera->camObst->Position();
    ribbon.vertices.clear();
    float length = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) length += Distance(points[i - 1], points[i]);
        // Turned to the camera, which looks along the arc and would see an upright ribbon edge on.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        // Half the width goes to either side: 10 metres along, the default 0.1 has grown to 0.16,
        // so each edge lies 0.08 from the line.
        const Vec3 edge = Cross(along, points[i] - eye).Normalized() * (0.5f * (width + kWidening * length));
        // With a `fade` of 2, the ribbon is half opaque 1 metre along.
        const Color color = kWhite.WithAlpha(InverseLerp(0.0f, fade, length));
        // The points are in world space, but the mesh is drawn relative to this object.
        ribbon.vertices.push_back({.position = Self().ToLocal(points[i] - edge), .color = color});
        ribbon.vertices.push_back({.position = Self().ToLocal(points[i] + edge), .color = color});
    }
    StitchRibbon(ribbon);
    _mesh->Set(ribbon);
}

// Needs the vertices in pairs, one pair for each point, in order along the line.
void StitchRibbon(MeshData& ribbon) {
    const auto pairs = static_cast<std::uint32_t>(ribbon.vertices.size() / 2);
    ribbon.indices.clear();
    for (std::uint32_t i = 0; i < pairs; ++i) {
        const std::uint32_t first = 2 * i;
        // Spread by the number of points and not by length: five pairs get 0, 0.25, 0.5, 0.75 and
        // 1.
        const float along = InverseLerp(0.0f, static_cast<float>(pairs - 1), static_cast<float>(i));
        ribbon.vertices[first].uv = {0.0f, along};
        ribbon.vertices[first + 1].uv = {1.0f, along};
        if (i + 1 == pairs) break;
        // Corners 0 and 1 are this pair, 2 and 3 the next. Three pairs make four triangles, or 12
        // indices.
        for (const std::uint32_t corner : {0, 1, 3, 3, 2, 0}) ribbon.indices.push_back(first + corner);
    }
}

}  // namespace Corvid
