#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <utility>

namespace Platform::Gl {

/// Owns one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &name_); }
    ~Name() { Delete(1, &name_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The texture unit that each sampler reads.
enum Unit { kPictureUnit, kSceneryShadowUnit, kMovingShadowUnit };

/// Binds `buffer` and gives it new storage, so that no drawing under way has to be waited for.
template <class Items>
void Fill(GLenum binding, GLuint buffer, const Items& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items), usage);
}

inline const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Feeds a shader's input from the bound buffer of `Item`s.
template <class Item>
void Attribute(GLuint location, GLint size, GLenum type, std::size_t offset, bool normalised = false) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalised, sizeof(Item), Offset(offset));
}

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

inline void SetSampling(GLenum minify, GLenum magnify, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minify));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magnify));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

}  // namespace Platform::Gl
