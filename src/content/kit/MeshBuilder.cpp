/*
 * Turns faces given in local coordinates into the vertices and indices of one mesh. The top of
 * frames_ is the current transform, and the brush supplies the paint. Face methods call Painted
 * once, add their corners with AddVertex and then join them with AddTriangle, which refers to
 * vertices by their index in data_. Vertices are stored already transformed, so later steps such
 * as Darken work in mesh space.
 */
#include "content/kit/MeshBuilder.h"

#include "platform/render/Mesh.h"

namespace Corvid::Content {

// Sums a fan of triangles from the first corner. Parts that turn the other way count negative, so
// concave figures come out right. The square (0,0,0), (0,1,0), (1,1,0), (1,0,0) gives (0,0,-1), of
// length 1.
Vec3 AreaNormal(std::span<const Vec3> corners) {
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum * 0.5f;
}

// Scale is stored in the length of the axes, so nested scopes multiply: 2 inside 3 gives axes of
// length 6. Scopes must end in reverse order, as each one pops the last frame.
MeshBuilder::Scope::Scope(MeshBuilder& builder, const Pose& pose) : builder_(builder) {
    const Frame outer = builder.frames_.back();
    builder.frames_.push_back({outer.Direction(pose.Right() * pose.scale.x), outer.Direction(pose.Up() * pose.scale.y),
                               outer.Direction(pose.Forward() * pose.scale.z), outer.Point(pose.position)});
}

// Cross products of the axes keep a normal upright on its face under uneven stretch. With x
// doubled, (1,1,0) becomes (1,2,0) before it is brought to unit length.
Vec3 MeshBuilder::Frame::Normal(Vec3 n) const {
    // Vec3::Normalized would drop the normals of millimetre-sized faces.
    const Vec3 turned = Cross(y, z) * n.x + Cross(z, x) * n.y + Cross(x, y) * n.z;
    const float length = turned.Length();
    // Mirroring flips the sign of the cross products, hence the negative length. A face without
    // area gets kUp instead of a division by zero.
    return length > 0.0f ? turned / (Mirrors() ? -length : length) : kUp;
}

MeshBuilder& MeshBuilder::Paint(Color color, float gloss, float glow, int tint) {
    brush.color = color;
    brush.gloss = gloss;
    brush.glow = glow;
    brush.tint = tint;
    return *this;
}

void MeshBuilder::SetSkin(Vertex& vertex, const Skin& skin) {
    vertex.bones = {static_cast<std::uint8_t>(skin.bone), static_cast<std::uint8_t>(skin.second)};
    vertex.secondBoneWeight = Color32::ToByte(skin.secondWeight);
}

// Draws the jitter once per call, so corners that share the result share one shade. A jitter of
// 0.1 gives 0.9 to 1.1, and a jitter of 0 leaves the random sequence untouched.
Vertex MeshBuilder::Painted() {
    const float shade = brush.jitter > 0.0f ? 1.0f + rng_.Range(-brush.jitter, brush.jitter) : 1.0f;
    Vertex vertex{.uv = brush.uv,
                  .color = brush.color.Shaded(shade),
                  .glow = Color32::ToByte(brush.glow),
                  .gloss = Color32::ToByte(brush.gloss),
                  .tint = static_cast<std::uint8_t>(brush.tint)};
    SetSkin(vertex, brush.skin);
    return vertex;
}

// The position is local, but the normal must already have been through Frame::Normal.
std::uint32_t MeshBuilder::AddVertex(Vertex painted, Vec3 position, Vec3 normal) {
    painted.position = frames_.back().Point(position);
    painted.normal = normal;
    data_.vertices.push_back(painted);
    return static_cast<std::uint32_t>(data_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = data_.vertices[a].position;
    const Vec3 area = Cross(data_.vertices[b].position - corner, data_.vertices[c].position - corner);
    // Measured after the transform. The sliver's vertices stay in the mesh, so indices and marks
    // remain valid.
    if (area.LengthSquared() < 1e-16f) return;
    if (frames_.back().Mirrors()) std::swap(b, c);
    for (const std::uint32_t index : {a, b, c}) data_.indices.push_back(index);
}

// The fan from the first corner suits convex faces only; Polygon handles concave ones.
void MeshBuilder::FlatFace(std::span<const Vec3> corners) {
    const Vertex painted = Painted();
    const Vec3 normal = frames_.back().Normal(AreaNormal(corners));
    const auto first = static_cast<std::uint32_t>(Mark());
    for (const Vec3 corner : corners) AddVertex(painted, corner, normal);
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    FlatFace(std::array{a, b, c});
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    FlatFace(std::array{a, b, c, d});
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Rect& picture) {
    const std::size_t mark = Mark();
    Quad(a, b, c, d);
    // FlatFace adds exactly one vertex per corner, in order, so these four are a to d.
    const std::span<Vertex> corners = Since(mark);
    corners[0].uv = picture.min;
    corners[1].uv = {picture.min.x, picture.max.y};
    corners[2].uv = picture.max;
    corners[3].uv = {picture.max.x, picture.min.y};
}

void MeshBuilder::Polygon(std::span<const Vec3> corners, Vec3 facing) {
    const Vec3 area = AreaNormal(corners);
    if (area.LengthSquared() < 1e-16f) return;
    const bool reversed = Dot(area, facing) < 0.0f;
    // Turns the figure's own normal to z, so that dropping z leaves an undistorted outline for
    // Triangulate.
    const Quat flatten = Quat::Look(area / area.Length()).Inverse();
    const Vertex painted = Painted();
    const Vec3 normal = frames_.back().Normal(reversed ? -area : area);
    const auto first = static_cast<std::uint32_t>(Mark());
    Outline outline;
    for (const Vec3 corner : corners) {
        const Vec3 flat = flatten * (corner - corners[0]);
        outline.push_back({flat.x, flat.y});
        AddVertex(painted, corner, normal);
    }
    const std::vector<int> order = Triangulate(outline);
    for (std::size_t i = 0; i < order.size(); i += 3) {
        // Triangulate keeps the direction of the corners, so a figure that faces away has its last
        // two indices swapped.
        AddTriangle(first + order[i], first + order[i + (reversed ? 2 : 1)], first + order[i + (reversed ? 1 : 2)]);
    }
}

void MeshBuilder::Append(const MeshData& other, const Pose& pose) {
    const Scope scope = Push(pose);
    const auto first = static_cast<std::uint32_t>(Mark());
    for (const Vertex& vertex : other.vertices)
        AddVertex(vertex, vertex.position, frames_.back().Normal(vertex.normal));
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
    }
}

void MeshBuilder::Darken(float darkAt, float clearAt, float factor, std::size_t since) {
    for (Vertex& vertex : Since(since)) {
        // With darkAt 0, clearAt 2 and factor 0.5, a vertex at height 1 is multiplied by 0.75.
        // Repeated calls add up, since the stored colour is changed.
        vertex.color =
            vertex.color.ToColor().Shaded(Lerp(factor, 1.0f, InverseLerp(darkAt, clearAt, vertex.position.y)));
    }
}

MeshPtr MeshBuilder::Build(Mesh::Keep keep) {
    return Mesh::Make(Take(), keep);
}

}  // namespace Corvid::Content
