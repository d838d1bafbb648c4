/*
 * Wraps framebuffers that either own multisampled storage or draw into a texture lent to them.
 * Both constructors leave the new framebuffer bound, and ResolveTo copies the colour of one into
 * another surface.
 */
#include "platform/render/gl/Framebuffer.h"

namespace Platform::Gl {

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

// surface_ copies the GL name out of name_, so name_ must stay declared before it.
Framebuffer::Framebuffer(int width, int height, GLenum format, int samples) : surface_{name_, width, height, format} {
    surface_.Bind();
    Attach(GL_COLOR_ATTACHMENT0, color_, format, samples);
    Attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, samples);
}

// The texture and the depth buffer are only borrowed, and must live as long as this is drawn into.
Framebuffer::Framebuffer(int width, int height, const TextureName& texture, const RenderbufferName& depth)
    : surface_{name_, width, height} {
    surface_.Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void Framebuffer::Attach(GLenum attachment, GLuint storage, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, surface_.width, surface_.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

bool Framebuffer::Matches(const Surface& other) const {
    return surface_.width == other.width && surface_.height == other.height && surface_.format == other.format;
}

void Framebuffer::ResolveTo(const Surface& other) const {
    other.Bind();
    // Bind has set both the drawing and the reading side to the target, so only the reading side
    // is switched here. The final Bind puts it back. GL rejects a multisampled blit between
    // differing sizes or formats, hence Matches.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name_);
    glBlitFramebuffer(0, 0, other.width, other.height, 0, 0, other.width, other.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    other.Bind();
}

}  // namespace Platform::Gl
