/*
 * Keeps a GL copy of each mesh and texture that is drawn, keyed by address. Binding one looks up
 * its copy, uploads it if the revisions differ, and then tells the source that it was copied, upon
 * which the source may drop its own data. Draw uses whatever vertex array and program are bound,
 * so Bind comes first. The bytes dropped add up until ReturnLetGoPages acts on them, and Sweep
 * removes the copies whose sources have expired.
 */
#include "platform/render/gl/Device.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <string_view>

#include "platform/render/Material.h"

namespace Platform::Gl {
namespace {

constexpr std::size_t kTrianglesPerFlush = 10000;
/// The city's meshes let go of their data as they are first drawn, a piece at a time, leaving holes that the allocator
/// keeps unless asked.
constexpr std::size_t kBytesWorthReturning = std::size_t{4} << 20;

// The vertex as the shaders receive it. DescribePackedVertex must change along with it, and so
// must the input locations in the shaders.
struct PackedVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    Color32 color;
    std::array<std::uint8_t, 4> traits;
    Vec2 uv;
    std::array<std::uint8_t, 4> bones;
};

PackedVertex Pack(const Vertex& v) {
    const auto byte = [](float value) {
        return static_cast<std::int8_t>(std::lrint(Clamp(value, -1.0f, 1.0f) * 127.0f));
    };
    // The tint is capped at the palette's size, so that a larger value cannot index past that.
    const auto tint = std::min<std::uint8_t>(v.tint, Material::kPaletteSize);
    // A vertex has two bones at most; the last two bytes of that input stay 0, as does the fourth
    // of the normal.
    return {v.position, {byte(v.normal.x), byte(v.normal.y), byte(v.normal.z)},
            v.color,    {v.glow, v.gloss, tint, v.secondBoneWeight},
            v.uv,       {v.bones[0], v.bones[1]}};
}

// Records the layout in the bound vertex array, reading from the buffer bound to GL_ARRAY_BUFFER,
// so both must be bound before. Normals and colours are scaled to fractions, while traits and
// bones reach the shader as whole numbers from 0 to 255.
void DescribePackedVertex() {
    Attribute<PackedVertex>(0, 3, GL_FLOAT, offsetof(PackedVertex, position));
    Attribute<PackedVertex>(1, 4, GL_BYTE, offsetof(PackedVertex, normal), true);
    Attribute<PackedVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color), true);
    Attribute<PackedVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, traits));
    Attribute<PackedVertex>(4, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    Attribute<PackedVertex>(5, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, bones));
    // A divisor of 1 moves these inputs on once per copy instead of once per vertex.
    for (GLuint i = 0; i < Device::kInstanceInputs; ++i) glVertexAttribDivisor(Device::kFirstInstanceInput + i, 1);
}

// Asks the driver for its name, so a GL context must be current by the time a Device is
// constructed.
bool RastersInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software", "software"},
                               [&](const char* mark) { return name.find(mark) != std::string_view::npos; });
}

}  // namespace

Device::Device() : software_(RastersInSoftware()) {}

GLenum Device::Bind(const Mesh& mesh) {
    MeshCopy& copy = meshes_[&mesh];
    // The vertex array is bound before the upload because it records the index buffer and the
    // inputs that Upload sets.
    glBindVertexArray(copy.layout);
    if (copy.revision != mesh.Revision()) Upload(mesh, copy);
    return copy.indexType;
}

void Device::Upload(const Mesh& mesh, MeshCopy& copy) {
    const auto& [vertices, indices] = mesh.Data();
    const GLenum usage = mesh.IsDynamic() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    std::vector<PackedVertex> packed(vertices.size());
    std::ranges::transform(vertices, packed.begin(), Pack);
    Fill(GL_ARRAY_BUFFER, copy.vertices, packed, usage);
    DescribePackedVertex();

    // With at most 65,534 vertices the highest index is 65,533, so 16 bits suffice and 0xFFFF,
    // which GL can treat as a restart mark, never occurs.
    const bool small = vertices.size() < 0xFFFF;
    if (small) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, std::vector<std::uint16_t>(indices.begin(), indices.end()), usage);
    } else {
        Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, indices, usage);
    }
    copy.indexType = small ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    copy.source = mesh.weak_from_this();
    copy.revision = mesh.Revision();
    // Measured before Copied, which may empty the vectors; afterwards the size would be lost.
    const std::size_t held = vertices.capacity() * sizeof(Vertex) + indices.capacity() * sizeof(std::uint32_t);
    mesh.Copied();
    if (mesh.Data().vertices.empty()) letGo_ += held;
}

void Device::Bind(const Texture& texture) {
    BoundCopyOf(texture);
}

const Surface& Device::SurfaceOf(const Texture& target) {
    TextureCopy& copy = BoundCopyOf(target);
    // BoundCopyOf has already given the texture its storage at this size, which the framebuffer
    // needs. Later calls reuse the framebuffer, so only the first one changes the framebuffer
    // binding.
    if (!copy.framebuffer) {
        copy.framebuffer.emplace(target.Width(), target.Height(), copy.name, DepthFor(target.Width(), target.Height()));
    }
    return copy.framebuffer->Area();
}

const RenderbufferName& Device::DepthFor(int width, int height) {
    // Storage is allocated only for a size seen for the first time. The reference stays valid as
    // other sizes are added, since a map does not move its entries.
    const auto [entry, added] = depths_.try_emplace({width, height});
    if (added) {
        glBindRenderbuffer(GL_RENDERBUFFER, entry->second);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    }
    return entry->second;
}

Device::TextureCopy& Device::BoundCopyOf(const Texture& texture) {
    TextureCopy& copy = textures_[&texture];
    // Bound even when nothing is uploaded, since callers rely on the binding, and Upload writes to
    // whichever texture is bound.
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.revision != texture.Revision()) {
        Upload(texture);
        const Bitmap* pixels = texture.Pixels();
        // A source without pixels counts as 0 bytes held.
        const std::size_t held = pixels ? pixels->pixels.capacity() * sizeof(Color32) : 0;
        texture.Copied();
        if (pixels && pixels->pixels.empty()) letGo_ += held;
        copy.source = texture.weak_from_this();
        copy.revision = texture.Revision();
    }
    return copy;
}

void Device::Upload(const Texture& texture) const {
    // A target that no camera has drawn into yet shows as clear.
    const Bitmap blank = texture.IsTarget() ? Bitmap(texture.Width(), texture.Height()) : Bitmap();
    const Bitmap& bitmap = texture.IsTarget() ? blank : *texture.Pixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());

    const TextureSetup& setup = texture.Setup();
    // In software, a sample reads just the nearest mipmap level instead of blending two, which
    // halves the texels fetched.
    const GLenum betweenLevels = software_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    if (setup.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(setup.mipmaps ? betweenLevels : GL_LINEAR, GL_LINEAR, setup.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Device::Draw(std::size_t indexCount, GLenum indexType, std::size_t firstByte, std::size_t copies) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), indexType, Offset(firstByte),
                            static_cast<GLsizei>(copies));
    stats.triangles += static_cast<int>(indexCount / 3 * copies);
    ++stats.drawCalls;

    // A software driver sets triangles up on this thread, and lets its other threads fill them only at a flush.
    unflushed_ += indexCount / 3 * copies;
    // Draws of 6,000 and then 5,000 triangles reach 11,000, so the second one flushes and the
    // count starts again at 0.
    if (software_ && unflushed_ >= kTrianglesPerFlush) {
        glFlush();
        unflushed_ = 0;
    }
}

void Device::ReturnLetGoPages() {
    // Trimming walks the whole heap, so it waits until 4 MiB have been let go.
    if (letGo_ < kBytesWorthReturning) return;
    letGo_ = 0;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Device::Sweep() {
    const auto gone = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes_, gone);
    std::erase_if(textures_, gone);
    // Runs after the textures are erased, so a depth buffer whose last target of that size has
    // just gone is freed in the same sweep.
    std::erase_if(depths_, [&](const auto& depth) {
        return std::ranges::none_of(textures_, [&](const auto& entry) {
            const auto& framebuffer = entry.second.framebuffer;
            return framebuffer && std::pair(framebuffer->Area().width, framebuffer->Area().height) == depth.first;
        });
    });
}

}  // namespace Platform::Gl
