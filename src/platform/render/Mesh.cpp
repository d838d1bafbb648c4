#include "platform/render/Mesh.h"

#include <meshoptimizer.h>

#include <cstddef>
#include <stdexcept>

namespace Platform {
namespace {

/// A vertex without the padding at its end, whose bytes would keep equal vertices apart.
constexpr std::size_t kVertexBytes = offsetof(Vertex, secondBoneWeight) + sizeof(Vertex::secondBoneWeight);

static_assert(sizeof(Vertex) % 4 == 0, "the vertex codec takes whole words");

/// How far a simplified surface may stray, as a share of the mesh's size.
constexpr float kSimplifyError = 0.04f;

/// Corners whose normals are closer than this (a cosine) count as one smooth surface.
constexpr float kSmoothCosine = 0.75f;

void Weld(MeshData& data) {
    auto& [vertices, indices] = data;
    const meshopt_Stream stream{vertices.data(), kVertexBytes, sizeof(Vertex)};
    std::vector<unsigned> remap(vertices.size());
    const std::size_t unique =
        meshopt_generateVertexRemapMulti(remap.data(), indices.data(), indices.size(), vertices.size(), &stream, 1);
    std::vector<Vertex> welded(unique);
    meshopt_remapVertexBuffer(welded.data(), vertices.data(), vertices.size(), sizeof(Vertex), remap.data());
    meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
    vertices = std::move(welded);
}

/// A mesh's shape without its paint: one point wherever it has any number of vertices.
struct BareShape {
    std::vector<Vec3> points;
    std::vector<unsigned> indices;
    std::vector<std::vector<std::uint32_t>> verticesAt;  ///< For each point.

    explicit BareShape(const MeshData& data) {
        const auto& vertices = data.vertices;
        const meshopt_Stream positions{vertices.data(), sizeof(Vec3), sizeof(Vertex)};
        std::vector<unsigned> pointOf(vertices.size());
        points.resize(
            meshopt_generateVertexRemapMulti(pointOf.data(), nullptr, vertices.size(), vertices.size(), &positions, 1));
        verticesAt.resize(points.size());
        for (std::uint32_t i = 0; i < vertices.size(); ++i) {
            points[pointOf[i]] = vertices[i].position;
            verticesAt[pointOf[i]].push_back(i);
        }
        for (const std::uint32_t index : data.indices) indices.push_back(pointOf[index]);
    }
};

/// The vertex among `candidates` that suits a face best, turned to the face if it belonged to quite another.
Vertex CornerFor(Vec3 faceNormal, const MeshData& data, const std::vector<std::uint32_t>& candidates) {
    const auto agreement = [&](std::uint32_t index) { return Dot(data.vertices[index].normal, faceNormal); };
    Vertex corner = data.vertices[std::ranges::max(candidates, {}, agreement)];
    if (Dot(corner.normal, faceNormal) < kSmoothCosine) corner.normal = faceNormal;
    return corner;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Make(MeshData data, Keep keep) {
    auto mesh = std::make_shared<Mesh>();
    mesh->keep_ = keep;
    if (data.indices.empty()) return mesh;
    Weld(data);
    data.indices.shrink_to_fit();  // A builder's indices come with room to grow, which a finished mesh never uses.
    mesh->bounds_ = data.ComputeBounds();
    mesh->indexCount_ = data.indices.size();
    mesh->data_ = std::move(data);
    if (keep == Keep::Outline) mesh->Pack();
    return mesh;
}

void Mesh::Pack() {
    const auto& [vertices, indices] = data_;
    vertexCount_ = vertices.size();
    packed_.resize(meshopt_encodeVertexBufferBound(vertices.size(), sizeof(Vertex)) +
                   meshopt_encodeIndexSequenceBound(indices.size(), vertices.size()));
    packedVertexBytes_ =
        meshopt_encodeVertexBuffer(packed_.data(), packed_.size(), vertices.data(), vertices.size(), sizeof(Vertex));
    const std::size_t indexBytes = meshopt_encodeIndexSequence(
        packed_.data() + packedVertexBytes_, packed_.size() - packedVertexBytes_, indices.data(), indices.size());
    packed_.resize(packedVertexBytes_ + indexBytes);
    packed_.shrink_to_fit();
    data_ = {};
}

const MeshData& Mesh::Data() const {
    if (packed_.empty()) return data_;
    data_.vertices.resize(vertexCount_);
    data_.indices.resize(indexCount_);
    const int vertexFault = meshopt_decodeVertexBuffer(data_.vertices.data(), vertexCount_, sizeof(Vertex),
                                                       packed_.data(), packedVertexBytes_);
    const int indexFault =
        meshopt_decodeIndexSequence(data_.indices.data(), indexCount_, sizeof(std::uint32_t),
                                    packed_.data() + packedVertexBytes_, packed_.size() - packedVertexBytes_);
    if (vertexFault != 0 || indexFault != 0) throw std::logic_error("a packed mesh could not be read back");
    packed_ = std::vector<unsigned char>();
    return data_;
}

std::size_t Mesh::HeldBytes() const {
    return packed_.capacity() + data_.vertices.capacity() * sizeof(Vertex) +
           data_.indices.capacity() * sizeof(std::uint32_t);
}

std::shared_ptr<Mesh> Mesh::MakeDynamic() {
    auto mesh = std::make_shared<Mesh>();
    mesh->dynamic_ = true;
    return mesh;
}

void Mesh::Set(const MeshData& data) {
    data_ = data;
    Changed();
}

void Mesh::Take(MeshData& data) {
    std::swap(data_, data);
    data.vertices.clear();
    data.indices.clear();
    Changed();
}

void Mesh::Changed() {
    packed_ = std::vector<unsigned char>();
    bounds_ = data_.ComputeBounds();
    indexCount_ = data_.indices.size();
    dynamic_ = true;
    ++revision_;
}

void Mesh::Clear() {
    Set({});
}

void Mesh::RequireData() const {
    if (letGo_) throw std::logic_error("a mesh that keeps only its outline has let its data go");
}

void Mesh::Copied() const {
    RequireData();
    if (keep_ == Keep::Data || dynamic_) return;
    data_ = {};
    packed_ = std::vector<unsigned char>();
    letGo_ = true;
}

// Faceted meshes have a seam along every edge, which the simplifier would not touch. So it is given the bare shape,
// and each corner that it keeps gets its colour and normal back afterwards.
std::shared_ptr<Mesh> Mesh::Simplified(float share) const {
    RequireData();
    const MeshData& data = Data();
    if (data.indices.empty()) return Make({});
    const BareShape shape(data);
    const auto goal = static_cast<std::size_t>(static_cast<float>(data.TriangleCount()) * Clamp01(share)) * 3;
    std::vector<unsigned> kept(shape.indices.size());
    kept.resize(meshopt_simplify(kept.data(), shape.indices.data(), shape.indices.size(), &shape.points[0].x,
                                 shape.points.size(), sizeof(Vec3), goal, kSimplifyError, 0, nullptr));

    MeshData coarse;
    for (std::size_t first = 0; first < kept.size(); first += 3) {
        const auto at = [&](std::size_t corner) { return shape.points[kept[first + corner]]; };
        const Vec3 normal = Cross((at(1) - at(0)).Normalized(), (at(2) - at(0)).Normalized()).Normalized();
        for (std::size_t i = first; i < first + 3; ++i) {
            coarse.indices.push_back(static_cast<std::uint32_t>(i));
            coarse.vertices.push_back(CornerFor(normal, data, shape.verticesAt[kept[i]]));
        }
    }
    return Make(std::move(coarse));
}

}  // namespace Platform
