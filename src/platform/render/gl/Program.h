#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/render/gl/Gl.h"

namespace Platform::Gl {

/// The parts of a shader that can be switched on. What is off costs nothing, and in software every line counts.
enum Feature : std::uint32_t {
    kSkinned = 1 << 0,
    kTextured = 1 << 1,
    kCutout = 1 << 2,
    kWater = 1 << 3,
    kShadowed = 1 << 4,
    kFineShadows = 1 << 5,
    kMovingShadows = 1 << 6,
    kLamps = 1 << 7,
    kDepthOnly = 1 << 8,
};
using Features = std::uint32_t;

enum class Uniform { Palette, Color, Glow, Surface, Mapping, Blend, Bones, Premultiplied, ScreenSize, Count };

/// Two files of the shaders folder, compiled and linked. Throws Fatal when that fails.
class Program {
public:
    Program(std::string_view vertexFile, std::string_view fragmentFile, Features features = 0);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }

    /// -1, which GL ignores, for one that it does not have.
    GLint operator[](Uniform uniform) const { return locations_[static_cast<std::size_t>(uniform)]; }

private:
    void FindInputs();

    GLuint name_ = glCreateProgram();
    std::array<GLint, static_cast<std::size_t>(Uniform::Count)> locations_{};
};

}  // namespace Platform::Gl
