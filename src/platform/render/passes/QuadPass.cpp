/*
 * Draws the quads of a DrawList from far to near, joining neighbouring runs into one draw call
 * while the texture stays the same and no blended mesh is due. Upload sorts the runs and writes
 * their indices in that order, so Draw only has to track a range of indices. The MeshPass must
 * already be prepared for the same picture.
 */
#include "platform/render/passes/QuadPass.h"

namespace Platform::Gl {

QuadPass::QuadPass(Device& device) : device_(device) {
    using Corner = DrawList::QuadVertex;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    Attribute<Corner>(0, 3, GL_FLOAT, offsetof(Corner, position));
    Attribute<Corner>(1, 2, GL_FLOAT, offsetof(Corner, uv));
    Attribute<Corner>(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color), true);
    Attribute<Corner>(3, 1, GL_FLOAT, offsetof(Corner, additive));
}

void QuadPass::Upload(const DrawList& list) {
    runs_.assign(list.QuadRuns().begin(), list.QuadRuns().end());
    std::ranges::stable_sort(runs_, {},
                             [](const DrawList::QuadRun& run) { return std::pair(run.order, -run.distance); });
    indices_.clear();
    for (const DrawList::QuadRun& run : runs_) {
        // Four corners make two triangles: from v = 4 come 4, 5, 6 and 4, 6, 7.
        for (std::uint32_t v = run.firstVertex; v < run.firstVertex + run.vertexCount; v += 4) {
            indices_.insert(indices_.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
        }
    }
    glBindVertexArray(layout_);
    Fill(GL_ARRAY_BUFFER, vertexBuffer_, list.QuadVertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_);
}

void QuadPass::Draw(const DrawList& list, MeshPass& meshes) {
    if (list.QuadVertices().empty()) return;
    Upload(list);

    const Texture* texture = nullptr;
    std::size_t first = 0;
    std::size_t end = 0;
    for (const DrawList::QuadRun& run : runs_) {
        if (run.texture != texture || meshes.HasUpTo(MeshPass::Stage::Blended, run.distance)) {
            // The quads gathered so far are farther away than the meshes now due, so they go
            // first. The exchange starts the next range where this one ends.
            DrawIndices(texture, std::exchange(first, end), end);
            meshes.DrawUpTo(MeshPass::Stage::Blended, run.distance);
            texture = run.texture;
        }
        // Counts indices, not vertices: 8 vertices are 12 indices.
        end += run.vertexCount / 4 * 6;
    }
    DrawIndices(texture, first, end);
}

void QuadPass::DrawIndices(const Texture* texture, std::size_t first, std::size_t end) {
    if (first == end) return;
    shader_.Use(device_, texture);
    glEnable(GL_DEPTH_TEST);
    // Bound for each range, since meshes drawn in between bind their own.
    glBindVertexArray(layout_);
    device_.Draw(end - first, GL_UNSIGNED_INT, first * sizeof(std::uint32_t));
}

}  // namespace Platform::Gl
