/*
 * Collects one view's meshes, bones and quads into flat arrays that refer to each other by index.
 * Begin must come first, because positions are stored relative to its eye. AddBone extends the
 * latest mesh and AddCorners the latest run, so each must follow its AddMesh or BeginQuads.
 */
#include "platform/render/frame/DrawList.h"

namespace Platform {
namespace {

// The first three columns are the scaled axes and the fourth is the offset from the origin.
// Unrotated, with scale 2, position (5, 0, 0) and origin (3, 0, 0), the first row is 2, 0, 0, 2.
DrawList::Rows RowsOf(const Pose& pose, Vec3 origin) {
    const Vec3 x = pose.Right() * pose.scale.x;
    const Vec3 y = pose.Up() * pose.scale.y;
    const Vec3 z = pose.Forward() * pose.scale.z;
    const Vec3 at = pose.position - origin;
    return {x.x, y.x, z.x, at.x, x.y, y.y, z.y, at.y, x.z, y.z, z.z, at.z};
}

/// A bright core in a wide, faint skirt.
TexturePtr MakeGlareTexture() {
    return Texture::Make(Bitmap::Painted(64, 64, [](Vec2 uv) {
        const float inside = Clamp01(1.0f - 2.0f * Distance(uv, {0.5f, 0.5f}));
        // Halfway out from the middle, inside is 0.5 and alpha about 0.14; at the edge both are 0.
        return kWhite.WithAlpha(0.5f * Square(inside) + 0.9f * std::pow(inside, 6.0f));
    }));
}

}  // namespace

void DrawList::Begin(const View& view, Color light) {
    view_ = view;
    light_ = light;
    meshes_.clear();
    bones_.clear();
    runs_.clear();
    quadVertices_.clear();
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Pose& pose, const Sighting& sighting) {
    // Celestial meshes are not shifted by the eye's position, so they stay equally far from it
    // wherever the camera goes.
    meshes_.push_back({&mesh, &material, RowsOf(pose, material.celestial ? kZero : Eye().position), pose.scale,
                       sighting, static_cast<std::uint32_t>(bones_.size())});
    // The sky's parts lie one behind the other in the order of their size.
    if (material.celestial)
        meshes_.back().sighting.distance = Max(mesh.LocalBounds().max, -mesh.LocalBounds().min).Length();
}

void DrawList::AddBone(const Pose& pose) {
    bones_.push_back(RowsOf(pose, Eye().position));
    ++meshes_.back().boneCount;
}

void DrawList::BeginQuads(const Texture* texture, float distance, int order) {
    runs_.push_back({texture, distance, order, static_cast<std::uint32_t>(quadVertices_.size())});
}

void DrawList::AddQuad(const Quad& quad) {
    const auto& [centre, right, up, uv, color, additive] = quad;
    const Color32 bytes = color;
    // The corners run bottom left, top left, top right, bottom right, each paired with the
    // matching corner of the uv rectangle.
    AddCorners({{{centre - right - up, uv.min, bytes, additive},
                 {centre - right + up, {uv.min.x, uv.max.y}, bytes, additive},
                 {centre + right + up, uv.max, bytes, additive},
                 {centre + right - up, {uv.max.x, uv.min.y}, bytes, additive}}});
}

void DrawList::AddCorners(std::array<QuadVertex, 4> corners) {
    for (QuadVertex& corner : corners) corner.position -= Eye().position;
    quadVertices_.insert(quadVertices_.end(), corners.begin(), corners.end());
    runs_.back().vertexCount += corners.size();
}

void DrawList::AddGlare(Vec3 centre, float size, Color color) {
    // Runs hold plain pointers, so this one shared texture is kept alive beyond any list.
    static const TexturePtr texture = MakeGlareTexture();
    const float distance = Distance(centre, Eye().position);

    // It is drawn a little nearer than it is, or the lamp's own housing would cut it in half.
    const float radius = 0.5f * size;
    // At size 2 and distance 10 the pull is 0.6. At size 0.5 and distance 0.3 it is 0.15, so the
    // glare never comes more than halfway to the eye.
    const float pull = std::min({radius, 0.5f * distance, 0.6f});
    BeginQuads(texture.get(), distance - pull);
    AddQuad({.centre = MoveTowards(centre, Eye().position, pull),
             .right = Eye().Right() * radius,
             .up = Eye().Up() * radius,
             .color = color,
             .additive = 0.85f});
}

}  // namespace Platform
