/*
 * Draws the batches of a ScreenList in their given order, each with its own texture and clip
 * rectangle, from one vertex and one index buffer that are refilled on each call. Depth testing is
 * switched off and stays off afterwards.
 */
#include "platform/render/passes/OverlayPass.h"

namespace Platform::Gl {
namespace {

void ClipTo(const Rect& clip, Vec2 size) {
    const int left = RoundToInt(Clamp(clip.min.x, 0.0f, size.x));
    const int bottom = RoundToInt(Clamp(clip.min.y, 0.0f, size.y));
    const int right = RoundToInt(Clamp(clip.max.x, 0.0f, size.x));
    const int top = RoundToInt(Clamp(clip.max.y, 0.0f, size.y));
    // A clip wholly off the screen ends up empty: 120 to 150 on a width of 100 becomes 100 to 100.
    // An inverted one is held at zero, because GL rejects negative sizes and would keep the
    // previous scissor.
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

}  // namespace

OverlayPass::OverlayPass(Device& device) : device_(device) {
    using Corner = ScreenList::Vertex;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    Attribute<Corner>(0, 2, GL_FLOAT, offsetof(Corner, position));
    Attribute<Corner>(1, 2, GL_FLOAT, offsetof(Corner, uv));
    Attribute<Corner>(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color), true);
}

void OverlayPass::Draw(const ScreenList& list, Vec2 size) {
    if (list.batches.empty()) return;
    // The index buffer binding belongs to the vertex array, so this comes before the indices are
    // filled.
    glBindVertexArray(layout_);
    Fill(GL_ARRAY_BUFFER, vertexBuffer_, list.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, list.indices);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    for (const ScreenList::Batch& batch : list.batches) {
        glUniform2f(shader_.Use(device_, batch.texture.get())[Uniform::ScreenSize], size.x, size.y);
        ClipTo(batch.clip, size);
        device_.Draw(batch.indexCount, GL_UNSIGNED_INT, batch.firstIndex * sizeof(std::uint32_t));
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Platform::Gl
