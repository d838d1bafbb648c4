#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "content/kit/Outline.h"
#include "platform/math/Rng.h"
#include "platform/render/Mesh.h"

namespace Corvid::Content {

/// The bones that carry a vertex of a skinned mesh.
struct Skin {
    int bone = 0;
    int second = 0;
    float secondWeight = 0.0f;
};

/// What new faces are painted with.
struct Brush {
    Color color;
    float glow = 0.0f;    ///< 0 to 1: lights up with the material's "_Emission".
    float gloss = 0.0f;   ///< 0 to 1: mirrors the sky and the sun.
    int tint = 0;         ///< From 1, the entry of the material's palette that multiplies the colour.
    float jitter = 0.0f;  ///< Each flat face is lighter or darker by up to this share.
    Skin skin;
    Vec2 uv;  ///< Of faces that are given no picture.
};

enum class Shading { Flat, Smooth };

/// One cross-section of a loft. All rings of a loft have the same number of points.
struct Ring {
    std::vector<Vec3> points;
    std::optional<Brush> brush;  ///< Paints the loft from this ring on.
    std::optional<Skin> skin;    ///< Of this ring's points, in place of the brush's.
};

struct LoftSetup {
    Shading shading = Shading::Flat;
    bool capStart = true;
    bool capEnd = true;

    /// May change the brush for the one face between ring `band` and the next, from point `side` to the next.
    std::function<void(int band, int side, Brush& brush)> paint;
};

/// Models with coloured triangles. Every solid faces outwards whichever way its points run, and under any transform.
///
///     MeshBuilder m;
///     m.Paint(Palette::kBrick).ChamferedBox({0, 1, 0}, {2, 2, 2}, 0.1f);
///     m.Mirrored([&] { m.Paint(Palette::kIron).Cylinder({0.5f, 2, 0}, {0.5f, 3, 0}, 0.1f); });
///     MeshPtr mesh = m.Build();
class MeshBuilder {
public:
    /// Keeps a transform in force until it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(MeshBuilder& builder, const Pose& pose);
        ~Scope() { builder_.frames_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        MeshBuilder& builder_;
    };

    Brush brush;

    /// `seed` decides the jitter.
    explicit MeshBuilder(std::uint64_t seed = 1) : rng_(seed) {}

    /// Sets the brush's colour, gloss, glow and tint, and leaves its jitter and skin alone.
    MeshBuilder& Paint(Color color, float gloss = 0.0f, float glow = 0.0f, int tint = 0);

    /// `const auto scope = m.Push(At({1, 0, 0}, 90));` models inside `pose`, which may stretch and mirror.
    Scope Push(const Pose& pose) { return Scope(*this, pose); }

    /// Calls `model` inside `pose`.
    void Within(const Pose& pose, const auto& model) {
        const Scope scope = Push(pose);
        model();
    }

    /// Calls `model` as it is, and again mirrored left to right.
    void Mirrored(const auto& model) {
        model();
        Within({.scale = {-1.0f, 1.0f, 1.0f}}, model);
    }

    /// A point of the current space, in the finished mesh.
    Vec3 ToMesh(Vec3 point) const { return frames_.back().Point(point); }

    // Faces, seen from the side on which their corners run clockwise.

    void Triangle(Vec3 a, Vec3 b, Vec3 c);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

    /// Shows a piece of the texture: `a` is its bottom left corner and `b` its top left.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Rect& picture);

    /// Roughly flat, and may be concave. With `facing` it is seen from that side, however its corners run.
    void Polygon(std::span<const Vec3> corners, Vec3 facing = {});

    // Solids.

    void Box(Vec3 centre, Vec3 size);
    void ChamferedBox(Vec3 centre, Vec3 size, float chamfer);

    /// Stands on `base`; the sizes are in x and z, and the top may be shifted.
    void TaperedBox(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Vec2 topShift = {});

    /// A bar of rectangular section: `section` is its width and its height.
    void Beam(Vec3 from, Vec3 to, Vec2 section);

    void Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8, Shading shading = Shading::Smooth);
    void Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8, Shading shading = Shading::Smooth);
    void Sphere(Vec3 centre, Vec3 radii, int sides = 8, int bands = 5, Shading shading = Shading::Smooth);

    /// Follows a path without twisting. `radii` has one for each point; the last one serves the rest.
    void Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 6,
              Shading shading = Shading::Smooth);

    /// A ground plan (x, z), a front view (x, y) or a side view (z, y) drawn out along the remaining axis.
    void ExtrudeY(const Outline& plan, float bottom, float top, float chamfer = 0.0f);
    void ExtrudeZ(const Outline& front, float back, float fore, float chamfer = 0.0f);
    void ExtrudeX(const Outline& side, float left, float right, float chamfer = 0.0f);

    /// Turns a profile of (radius, height) about the upright through `base`. A point given twice makes a crease.
    void Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 8, Shading shading = Shading::Smooth);

    /// Skins a row of rings. A ring given twice makes a crease.
    void Loft(const std::vector<Ring>& rings, const LoftSetup& setup = {});

    /// Adds finished triangles in the current space, with their own paint.
    void Append(const MeshData& other, const Pose& pose = {});

    // Work on what is there. `since` is a Mark; heights and vertices are those of the finished mesh.

    std::size_t Mark() const { return data_.vertices.size(); }
    std::span<Vertex> Since(std::size_t since) { return std::span(data_.vertices).subspan(since); }

    /// Bakes in shade: colours are multiplied by `factor` at the height `darkAt`, and unchanged from `clearAt` on.
    void Darken(float darkAt, float clearAt, float factor, std::size_t since = 0);

    const MeshData& Data() const { return data_; }

    /// Both leave the builder empty.
    MeshData Take() { return std::exchange(data_, {}); }
    std::shared_ptr<Mesh> Build(Mesh::Keep keep = Mesh::Keep::Data);

private:
    struct Frame {
        Vec3 x = kRight, y = kUp, z = kForward, origin;

        Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
        Vec3 Point(Vec3 p) const { return origin + Direction(p); }
        Vec3 Normal(Vec3 n) const;
        bool Mirrors() const { return Dot(Cross(x, y), z) < 0.0f; }
    };

    Vertex Painted();
    std::uint32_t AddVertex(Vertex painted, Vec3 position, Vec3 normal);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void FlatFace(std::span<const Vec3> corners);
    void Extrude(const Outline& outline, float from, float to, float chamfer,
                 std::vector<Vec3> (*lift)(std::span<const Vec2>, float, Vec2));
    void LoftBand(const std::vector<Ring>& rings, int band, float sense, const LoftSetup& setup);
    void LoftCap(const Ring& ring, Vec3 facing);
    static void SetSkin(Vertex& vertex, const Skin& skin);

    MeshData data_;
    std::vector<Frame> frames_{1};
    Rng rng_;
};

/// Points out of the side from which the corners run clockwise, and is as long as the figure's area.
Vec3 AreaNormal(std::span<const Vec3> corners);

}  // namespace Corvid::Content
