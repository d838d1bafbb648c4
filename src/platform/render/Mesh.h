#pragma once

#include <memory>

#include "platform/render/MeshData.h"

namespace Platform {

/// Triangles that renderers share. It needs no GL context and may outlive an engine, so content can build it once.
class Mesh {
public:
    /// Welds equal vertices and orders them for drawing.
    static std::shared_ptr<Mesh> Make(MeshData data);

    /// An empty one, to be filled by Set.
    static std::shared_ptr<Mesh> MakeDynamic();

    /// For ribbons and marks that are rebuilt at run time.
    void Set(const MeshData& data);
    void Clear();

    const MeshData& Data() const;
    const Bounds& LocalBounds() const;

    /// A copy with about `share` of the triangles, for the distance.
    std::shared_ptr<Mesh> Simplified(float share) const;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Platform
