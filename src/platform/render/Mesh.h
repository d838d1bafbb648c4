#pragma once

#include <memory>

#include "platform/render/MeshData.h"

namespace Platform {

/// Triangles that renderers share. It needs no GL context and may outlive an engine, so content can build it once.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    /// What a mesh that does not change keeps once a device has copied it.
    enum class Keep {
        Data,
        /// Only its bounds and its count of triangles: for scenery, which nothing reads and a single device draws.
        Outline,
    };

    /// Welds equal vertices. The triangles keep their order.
    static std::shared_ptr<Mesh> Make(MeshData data, Keep keep = Keep::Data);

    /// An empty one, to be filled by Set.
    static std::shared_ptr<Mesh> MakeDynamic();

    /// For ribbons and marks that are rebuilt at run time.
    void Set(const MeshData& data);
    /// As Set, without the copy: `data` comes back empty, holding the buffers that the mesh had, to be filled again.
    void Take(MeshData& data);
    void Clear();

    /// Empty once a device has copied a mesh that keeps only its outline.
    const MeshData& Data() const;
    /// What its triangles take up in memory, or would once read: a mesh that keeps only its outline holds them packed
    /// until then, since much of the city waits a long time to be seen.
    std::size_t HeldBytes() const;
    const Bounds& LocalBounds() const { return bounds_; }
    std::size_t IndexCount() const { return indexCount_; }
    int TriangleCount() const { return static_cast<int>(indexCount_ / 3); }
    bool IsDynamic() const { return dynamic_; }

    /// Told by the device that has just copied it. Throws for a mesh that has let its data go already.
    void Copied() const;

    /// Rises with every change.
    std::uint32_t Revision() const { return revision_; }

    /// A copy with about `share` of the triangles, for the distance.
    std::shared_ptr<Mesh> Simplified(float share) const;

private:
    void RequireData() const;
    void Changed();
    void Pack();

    mutable MeshData data_;  ///< Its one change after it is made is to let go of all of it.
    /// Of a mesh that keeps only its outline, until its data is first read: its vertices and then its indices, each
    /// in meshoptimizer's lossless encoding.
    mutable std::vector<unsigned char> packed_;
    std::size_t packedVertexBytes_ = 0;
    std::size_t vertexCount_ = 0;
    Bounds bounds_;
    std::size_t indexCount_ = 0;
    std::uint32_t revision_ = 1;
    Keep keep_ = Keep::Data;
    mutable bool letGo_ = false;
    bool dynamic_ = false;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Platform
