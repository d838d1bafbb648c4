#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/render/Mesh.h"
#include "platform/render/Painter.h"
#include "platform/render/gl/Framebuffer.h"

namespace Platform::Gl {

/// The GL side of meshes and textures: copied over when first drawn, again when changed, and freed once they are gone.
class Device {
public:
    /// The first of a mesh shader's inputs that are given for each copy, not for each vertex.
    static constexpr GLuint kFirstInstanceInput = 6;
    static constexpr GLuint kInstanceInputs = 4;

    Device();

    bool IsSoftware() const { return software_; }

    /// Binds its vertex array, and gives the type of its indices.
    GLenum Bind(const Mesh& mesh);
    void Bind(const Texture& texture);
    const Surface& SurfaceOf(const Texture& target);

    /// Draws from the bound vertex array, and counts it.
    void Draw(std::size_t indexCount, GLenum indexType, std::size_t firstByte = 0, std::size_t copies = 1);

    /// Frees what belonged to meshes and textures that are gone.
    void Sweep();

    /// Gives the system back the pages that the data let go after copying have left empty, once there are enough.
    void ReturnLetGoPages();

    DrawStats stats;

private:
    template <class Source>
    struct Copy {
        std::weak_ptr<const Source> source;
        std::uint32_t revision = 0;
    };

    struct MeshCopy : Copy<Mesh> {
        VertexArrayName layout;
        BufferName vertices;
        BufferName indices;
        GLenum indexType = GL_UNSIGNED_SHORT;
    };

    struct TextureCopy : Copy<Texture> {
        TextureName name;
        std::optional<Framebuffer> framebuffer;
    };

    void Upload(const Mesh& mesh, MeshCopy& copy);
    void Upload(const Texture& texture) const;
    TextureCopy& BoundCopyOf(const Texture& texture);
    const RenderbufferName& DepthFor(int width, int height);

    /// Targets of one size share their depth: they are drawn one at a time, and need it only while they are.
    std::map<std::pair<int, int>, RenderbufferName> depths_;
    // A copy's weak pointer keeps its source's storage, so no other can turn up under the same address.
    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unordered_map<const Texture*, TextureCopy> textures_;
    bool software_;
    std::size_t unflushed_ = 0;  ///< Triangles.
    std::size_t letGo_ = 0;      ///< Bytes of meshes and pictures let go since pages were last given back.
};

}  // namespace Platform::Gl
