#pragma once

#include "platform/render/gl/Device.h"
#include "platform/render/gl/Program.h"

namespace Platform::Gl {

/// Draws unlit, blended triangles with or without a picture on them.
class FlatShader {
public:
    explicit FlatShader(std::string_view vertexFile)
        : plain_(vertexFile, "flat.frag"), textured_(vertexFile, "flat.frag", kTextured) {}

    /// Sets all the state but the depth test.
    const Program& Use(Device& device, const Texture* texture) const {
        const Program& program = texture ? textured_ : plain_;
        program.Use();
        if (texture) {
            device.Bind(*texture);
            glUniform1f(program[Uniform::Premultiplied], texture->IsTarget() ? 1.0f : 0.0f);
        }
        glEnable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_FALSE);
        return program;
    }

private:
    Program plain_;
    Program textured_;
};

}  // namespace Platform::Gl
