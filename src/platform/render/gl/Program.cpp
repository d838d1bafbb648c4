/*
 * Builds a shader program from two files and a set of feature bits. Source puts the defines and
 * the shared view code before each file, Attach compiles the result, and the constructor links
 * both stages before FindInputs looks up the uniforms. A refusal at either step ends in a Fatal
 * that carries the driver's log.
 */
#include "platform/render/gl/Program.h"

#include <fmt/core.h>

#include "platform/base/DataFiles.h"
#include "platform/base/Fatal.h"
#include "platform/render/MeshRenderer.h"

namespace Platform::Gl {
namespace {

/// In the order of Feature, Uniform and Unit.
constexpr const char* kFeatureNames[] = {"SKINNED",      "TEXTURED",       "CUTOUT", "WATER", "SHADOWED",
                                         "FINE_SHADOWS", "MOVING_SHADOWS", "LAMPS",  "DEPTH"};
constexpr const char* kUniformNames[] = {"uPalette", "uColor", "uGlow",          "uSurface",   "uMapping",
                                         "uBlend",   "uBones", "uPremultiplied", "uScreenSize"};
constexpr const char* kSamplerNames[] = {"uTexture", "uSceneryMap", "uMovingMap"};

std::string Source(std::string_view file, Features features) {
    // The version has to be the very first line of a GLSL source, so the defines come after it.
    std::string source = fmt::format("#version 300 es\n#define MAX_BONES {}\n", SkinnedMeshRenderer::kMaxBones);
    for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        // Features of 9 have bits 0 and 3 set, and so define SKINNED and WATER.
        if (features >> bit & 1) source += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    // The line count restarts after the shared code, so that the driver's messages give line
    // numbers within the file itself.
    return source + DataFiles::Read("shaders/view.glsl") + "#line 1\n" +
           DataFiles::Read(fmt::format("shaders/{}", file));
}

[[noreturn]] void Refuse(std::string_view file, GLuint name, decltype(glGetShaderInfoLog) readLog) {
    // Longer logs are cut to 511 characters and a terminating zero; an empty log leaves an empty
    // string.
    std::array<char, 512> log{};
    readLog(name, log.size(), nullptr, log.data());
    std::ranges::replace(log, '\n', ' ');
    throw Fatal(fmt::format("The graphics driver refuses the shader {}: {}", file, log.data()));
}

void Attach(GLuint program, GLenum stage, std::string_view file, Features features) {
    const std::string source = Source(file, features);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it can still be queried below and goes
    // when the program does.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Refuse(file, shader, glGetShaderInfoLog);
}

}  // namespace

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, Features features) {
    Attach(name_, GL_VERTEX_SHADER, vertexFile, features);
    Attach(name_, GL_FRAGMENT_SHADER, fragmentFile, features);
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) Refuse(vertexFile, name_, glGetProgramInfoLog);
    FindInputs();
}

void Program::FindInputs() {
    // Catches a uniform added to the enum without its name, though not names in the wrong order.
    static_assert(std::size(kUniformNames) == static_cast<std::size_t>(Uniform::Count));
    // glUniform1i writes to the program in use, so this one must be current before the samplers
    // are set.
    Use();
    for (std::size_t i = 0; i < locations_.size(); ++i) locations_[i] = glGetUniformLocation(name_, kUniformNames[i]);
    // A sampler's place in the list is its texture unit. One that the program lacks has location
    // -1, which GL ignores.
    for (GLint unit = 0; const char* sampler : kSamplerNames) glUniform1i(glGetUniformLocation(name_, sampler), unit++);
}

}  // namespace Platform::Gl
