#pragma once

#include <memory>

#include "platform/render/MeshData.h"

namespace Platform {

/// Triangles that renderers share. It needs no GL context and may outlive an engine, so content can build it once.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    /// Welds equal vertices. The triangles keep their order.
    static std::shared_ptr<Mesh> Make(MeshData data);

    /// An empty one, to be filled by Set.
    static std::shared_ptr<Mesh> MakeDynamic();

    /// For ribbons and marks that are rebuilt at run time.
    void Set(const MeshData& data);
    void Clear();

    const MeshData& Data() const { return data_; }
    const Bounds& LocalBounds() const { return bounds_; }
    bool IsDynamic() const { return dynamic_; }

    /// Rises with every change.
    std::uint32_t Revision() const { return revision_; }

    /// A copy with about `share` of the triangles, for the distance.
    std::shared_ptr<Mesh> Simplified(float share) const;

private:
    MeshData data_;
    Bounds bounds_;
    std::uint32_t revision_ = 1;
    bool dynamic_ = false;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Platform
