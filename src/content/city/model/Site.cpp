/*
 * Collects all that a piece of the island consists of. Within moves the mesh builders and `frame_`
 * together, so shapes and recorded placements agree; solids, props and camera stops are turned
 * into world poses by ToWorld as they are added. Visible shapes go through Draw or Sketch or
 * straight into a builder, while Floor feeds both the colliding mesh and the navigation triangles.
 */
#include "content/city/model/Site.h"

#include "content/city/art/Atlas.h"

namespace Corvid::Content::City {
namespace {

// Patches, marks and pools lie at 0.015, 0.035 and 0.05 m, so that each shows above the one before
// without flicker.
constexpr float kPatchLift = 0.015f;
constexpr float kMarkLift = 0.035f;

// Recursion keeps every builder's scope alive on the stack until `model` has run, and then undoes
// them in reverse.
void PushAll(std::span<MeshBuilder* const> builders, const Pose& pose, const std::function<void()>& model) {
    if (builders.empty()) return model();
    const auto scope = builders.front()->Push(pose);
    PushAll(builders.subspan(1), pose, model);
}

}  // namespace

Site::Site(std::uint64_t seed) : rng(seed) {
    lace.brush.uv = Atlas::Get().cloth;
}

void Site::Within(const Pose& pose, const std::function<void()>& model) {
    const Pose outer = std::exchange(frame_, frame_ * pose);
    // A builder missing from this list would ignore the frame, so a new one has to be added here.
    PushAll(std::array{&close, &middle, &distant, &remote, &farGround, &lit, &lace, &indoors, &pools, &paving, &earth,
                       &patches, &marks, &water, &shallows, &floor},
            pose, model);
    frame_ = outer;
}

void Site::Draw(Reach reach, const std::function<void(MeshBuilder&)>& model) {
    model(close);
    Sketch(reach, model);
}

void Site::Sketch(Reach reach, const std::function<void(MeshBuilder&)>& model) {
    // Relies on Reach being declared from near to far. With Close, nothing is sketched.
    if (reach >= Reach::Middle) model(middle);
    if (reach >= Reach::Distant) model(distant);
}

void Site::Solid(Vec3 base, Vec3 size) {
    navigation.solids.push_back(ToWorld({base + kUp * (size.y * 0.5f), {}, size}));
}

void Site::SolidBetween(Vec3 from, Vec3 to, float thickness, float height) {
    const Vec3 centre = Lerp(from, to, 0.5f) + kUp * (height * 0.5f);
    // The length is measured flat, so a box between ends at different heights stays level.
    navigation.solids.push_back(
        ToWorld({centre, Quat::Yaw(YawOf(to - from)), {thickness, height, (to - from).Flat().Length()}}));
}

void Site::CameraStop(const BoxPose& box) {
    cameraStops.push_back(ToWorld(box));
}

void Site::Mass(Color color, Vec3 base, Vec3 size, Reach reach) {
    Draw(reach, [&](MeshBuilder& m) { m.Paint(color).Box(base + kUp * (size.y * 0.5f), size); });
    Solid(base, size);
}

void Site::AddAreas(const MeshData& mesh, std::size_t firstIndex, AreaMask areas) {
    // Starts at the first new index: from 6 to 12 it adds the triangles at 6 and 9. Zero areas add
    // none.
    for (std::size_t i = firstIndex; areas != 0 && i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        navigation.triangles.push_back({corner(0), corner(1), corner(2), areas});
    }
}

void Site::Floor(std::span<const Vec3> corners, AreaMask areas) {
    // Taken before the polygon is added, so that earlier floors aren't entered a second time.
    const std::size_t first = floor.Data().indices.size();
    floor.Polygon(corners, kUp);
    AddAreas(floor.Data(), first, areas);
}

void Site::FloorOverWater(std::span<const Vec3> corners, AreaMask areas) {
    constexpr float kThickness = 0.2f;
    Floor(corners, areas);
    // The underside gets no areas, as nobody walks on it.
    floor.Within(At(-kUp * kThickness), [&] { floor.Polygon(corners, -kUp); });
}

void Site::Ground(MeshBuilder& sheet, Color color, std::span<const Vec3> corners, AreaMask areas) {
    sheet.Paint(color).Polygon(corners, kUp);
    farGround.Paint(color).Polygon(corners, kUp);
    Floor(corners, areas);
}

void Site::Walkable(const Outline& outline) {
    // A throwaway mesh that only serves to cut the outline into triangles. It starts without a
    // frame, so it is given this one.
    MeshBuilder area;
    area.Within(frame_, [&] { area.Polygon(AtY(outline, 0.0f), kUp); });
    AddAreas(area.Data(), 0, kWalkArea);
}

void Site::Patch(Color color, const Outline& outline) {
    patches.Paint(color).Polygon(AtY(outline, kPatchLift), kUp);
}

void Site::Mark(Color color, const Outline& outline) {
    marks.Paint(color).Polygon(AtY(outline, kMarkLift), kUp);
}

void Site::MarkLine(Color color, Vec2 from, Vec2 to, float width) {
    // The ends must differ, or the line has no direction.
    const Vec2 side = RightOf((to - from).Normalized()) * (width * 0.5f);
    Mark(color, {from - side, to - side, to + side, from + side});
}

void Site::Put(Breakable kind, Vec3 at, float yaw) {
    breakables.push_back({kind, ToWorld(At(at, yaw))});
}

void Site::Put(Lamp kind, Vec3 at, float yaw) {
    const LampModel& model = ModelOf(kind);
    lamps.push_back({kind, ToWorld(At(at, yaw))});
    // The post stops half a metre below the light: a light at 5 m gives a solid of 4.5 m.
    Solid(at, {0.25f, model.light.y - 0.5f, 0.25f});
    // Turns the light's offset with the lamp, so the pool lies under the light and not under the
    // post. Pool applies the outer frame itself.
    Pool(At(at, yaw).ToOuter(model.light.Flat()), model.reach);
}

Pose Site::Grown(Vec3 at, float size) {
    const float yaw = rng.Range(0.0f, 360.0f);
    return {at, Quat::Yaw(yaw), kOne * (size * rng.Range(0.88f, 1.14f))};
}

void Site::Put(Tree kind, Vec3 at) {
    streetTrees.push_back({kind, ToWorld(Grown(at, 1.0f))});
}

void Site::Plant(Tree kind, Vec3 at, float size) {
    // Worked out once, so that all takes and the camera stops share the same random turn and size.
    const Pose pose = Grown(at, size);
    const TreeModel& model = ModelOf(kind);
    close.Append(model.trunk, pose);
    close.Append(model.crown, pose);
    Sketch(size > 1.2f ? Reach::Distant : Reach::Middle, [&](MeshBuilder& m) { m.Append(model.sketch, pose); });
    // Follows the size asked for, not the random growth: size 1.5 gives 0.6 by 5.25 by 0.6 m.
    Solid(at, Vec3{0.4f, 3.5f, 0.4f} * size);
    for (const auto* blocks : {&model.wood, &model.leaves}) {
        for (const BoxPose& box : *blocks) CameraStop(pose * box);
    }
}

void Site::Pool(Vec3 centre, float radius, float strength) {
    constexpr float kLift = 0.05f;
    const Vec3 at = centre + kUp * kLift;
    pools.Paint(kWhite.Shaded(strength));
    pools.Quad(at + Vec3{-radius, 0, -radius}, at + Vec3{-radius, 0, radius}, at + Vec3{radius, 0, radius},
               at + Vec3{radius, 0, -radius}, {{0, 0}, {1, 1}});
}

}  // namespace Corvid::Content::City
