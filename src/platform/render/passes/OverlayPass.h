#pragma once

#include "platform/render/ScreenList.h"
#include "platform/render/passes/FlatShader.h"

namespace Platform::Gl {

/// Blends a ScreenList over the finished picture.
class OverlayPass {
public:
    explicit OverlayPass(Device& device);

    /// Into the bound surface, which is `size` pixels large.
    void Draw(const ScreenList& list, Vec2 size);

private:
    Device& device_;
    FlatShader shader_{"screen.vert"};
    VertexArrayName layout_;
    BufferName vertexBuffer_;
    BufferName indexBuffer_;
};

}  // namespace Platform::Gl
