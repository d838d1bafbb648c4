#pragma once

#include "platform/render/gl/Gl.h"

namespace Platform::Gl {

/// A rectangle of pixels to draw into; framebuffer 0 is the window.
struct Surface {
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
    GLenum format = GL_RGBA8;

    /// Makes it what is drawn into and read from.
    void Bind() const;
};

/// A surface off the screen, with depth.
class Framebuffer {
public:
    /// With colour storage of its own.
    Framebuffer(int width, int height, GLenum format, int samples);

    /// Draws into `texture`, with the depth kept in `depth`; both are already that large.
    Framebuffer(int width, int height, const TextureName& texture, const RenderbufferName& depth);

    const Surface& Area() const { return surface_; }
    bool Matches(const Surface& other) const;

    /// Averages its samples into a surface that it matches.
    void ResolveTo(const Surface& other) const;

private:
    void Attach(GLenum attachment, GLuint storage, GLenum format, int samples) const;

    FramebufferName name_;
    RenderbufferName color_;
    RenderbufferName depth_;
    Surface surface_;
};

}  // namespace Platform::Gl
