#pragma once

#include "platform/render/passes/FlatShader.h"
#include "platform/render/passes/MeshPass.h"

namespace Platform::Gl {

/// Draws the sprites, glares, particles and trails of a picture from far to near.
class QuadPass {
public:
    explicit QuadPass(Device& device);

    /// Lets the blended meshes of `meshes` take their turns in between.
    void Draw(const DrawList& list, MeshPass& meshes);

private:
    void Upload(const DrawList& list);
    void DrawIndices(const Texture* texture, std::size_t first, std::size_t end);

    Device& device_;
    FlatShader shader_{"quad.vert"};
    VertexArrayName layout_;
    BufferName vertexBuffer_;
    BufferName indexBuffer_;
    std::vector<DrawList::QuadRun> runs_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Platform::Gl
