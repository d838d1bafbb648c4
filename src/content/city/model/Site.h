#pragma once

#include "content/city/plan/Levels.h"
#include "content/city/props/Prop.h"
#include "platform/navigation/NavBaker.h"

namespace Corvid::Content::City {

/// How far away something is still drawn.
enum class Reach { Close, Middle, Distant };

/// One piece of the island while it is being modelled: what is drawn, what collides and where people walk. All calls
/// and builders work in the frame that Within has set.
class Site {
public:
    /// Three takes on the same buildings, of which the distance picks one. Windows on them glow warmly at night.
    MeshBuilder close, middle, distant;
    MeshBuilder remote;  ///< A whole block of low buildings as one lump, from across the island.

    MeshBuilder lit;      ///< Signs, shop windows and lamps, which shine in their own colours.
    MeshBuilder lace;     ///< Railings and fences, cut out of their pictures.
    MeshBuilder indoors;  ///< The sun has no say in how it looks.
    MeshBuilder pools;    ///< Lamplight on the ground.

    MeshBuilder paving, earth;  ///< The ground, in slabs or plain.
    MeshBuilder farGround;      ///< Stands for both of those.
    MeshBuilder patches;        ///< Lawns, paths and yards that lie on it.
    MeshBuilder marks;          ///< Paint that lies on those.

    MeshBuilder water, shallows;  ///< Ponds and fountains, and what tints the sea by its alpha.

    MeshBuilder floor;  ///< Collides, as do the solids of `navigation`.
    NavGeometry navigation;
    std::vector<Placement<Breakable>> breakables;
    std::vector<Placement<Tree>> streetTrees;
    std::vector<Placement<Lamp>> lamps;
    std::vector<BoxPose> cameraStops;  ///< In the world.
    Rng rng;

    explicit Site(std::uint64_t seed);

    void Within(const Pose& pose, const std::function<void()>& model);
    Pose ToWorld(const Pose& pose) const { return frame_ * pose; }

    /// Calls `model` with each take up to `reach`, so it must not draw from `rng`.
    void Draw(Reach reach, const std::function<void(MeshBuilder&)>& model);

    /// The same, leaving out the close take.
    void Sketch(Reach reach, const std::function<void(MeshBuilder&)>& model);

    /// An unseen box that stands on `base`.
    void Solid(Vec3 base, Vec3 size);
    void SolidBetween(Vec3 from, Vec3 to, float thickness, float height);

    /// An unseen box that only the cameras keep out of.
    void CameraStop(const BoxPose& box);

    /// A box that is both drawn and solid.
    void Mass(Color color, Vec3 base, Vec3 size, Reach reach = Reach::Close);

    /// An unseen surface that carries things, and people too if it has `areas`.
    void Floor(std::span<const Vec3> corners, AreaMask areas);

    /// A floor that can be swum under. Rays skip back faces, so it needs an underside to stop shots and the camera.
    void FloorOverWater(std::span<const Vec3> corners, AreaMask areas);

    /// A floor that is drawn.
    void Ground(MeshBuilder& sheet, Color color, std::span<const Vec3> corners, AreaMask areas);

    /// Opens ground that is already there to walkers.
    void Walkable(const Outline& outline);

    /// Patches must not overlap each other, nor marks each other.
    void Patch(Color color, const Outline& outline);
    void Mark(Color color, const Outline& outline);
    void MarkLine(Color color, Vec2 from, Vec2 to, float width);

    void Put(Breakable kind, Vec3 at, float yaw = 0.0f);
    void Put(Lamp kind, Vec3 at, float yaw = 0.0f);

    /// A tree that a car can knock down, and one that stands firm.
    void Put(Tree kind, Vec3 at);
    void Plant(Tree kind, Vec3 at, float size = 1.0f);

    /// Light on the ground at night, brightest at `centre`.
    void Pool(Vec3 centre, float radius, float strength = 1.0f);

private:
    void AddAreas(const MeshData& mesh, std::size_t firstIndex, AreaMask areas);
    Pose Grown(Vec3 at, float size);

    Pose frame_;
};

}  // namespace Corvid::Content::City
