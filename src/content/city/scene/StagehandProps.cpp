#include "content/city/RoadGraph.h"
#include "content/city/scene/Stagehand.h"
#include "content/kit/Palette.h"
#include "core/hub/Layer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr float kSmallThingsUntil = 65.0f;
constexpr float kPostsUntil = 120.0f;
constexpr float kTreesUntil = 150.0f;
constexpr float kTreeSketchFrom = 95.0f;
constexpr float kGateTime = 0.9f;

/// How far a prop's trigger reaches. A fast car must meet it a step before it meets the prop.
constexpr float kTriggerRadius = 1.5f;

struct PropMeshes {
    struct TreeMeshes {
        MeshPtr trunk, crown, sketch;
    };

    std::vector<std::vector<MeshPtr>> breakables;
    std::vector<TreeMeshes> trees;
    std::array<MeshPtr, 2> lamps{Mesh::Make(ModelOf(Lamp::Modern).post), Mesh::Make(ModelOf(Lamp::Lantern).post)};

    PropMeshes() {
        for (int kind = 0; kind < kBreakableKinds; ++kind) {
            breakables.emplace_back();
            for (const MeshData& piece : PiecesOf(static_cast<Breakable>(kind)))
                breakables.back().push_back(Mesh::Make(piece));
        }
        for (int kind = 0; kind < kTreeKinds; ++kind) {
            const TreeModel& model = ModelOf(static_cast<Tree>(kind));
            trees.push_back({Mesh::Make(model.trunk), Mesh::Make(model.crown), Mesh::Make(model.sketch)});
        }
    }
};

const PropMeshes& Meshes() {
    static const PropMeshes meshes;
    return meshes;
}

}  // namespace

void Stagehand::PutLamp(const Placement<Lamp>& lamp) {
    Show(root_.AddChild("Lamp", lamp.pose), Meshes().lamps[static_cast<int>(lamp.kind)], materials_.props, kPostsUntil,
         Shadow::Scenery);
    Flare& halo = night_.AddChild("Halo", At(lamp.pose.ToOuter(ModelOf(lamp.kind).light))).Add<Flare>();
    halo.color = kWindows.WithAlpha(0.7f);
    halo.size = 3.2f;
}

void Stagehand::PutTree(const Placement<Tree>& tree) {
    const auto& meshes = Meshes().trees[static_cast<int>(tree.kind)];
    Object& trunk = Object::Create("Tree", tree.pose);
    trunk.SetLayer(Layer::kVolumes);
    Show(trunk, meshes.trunk, materials_.props, kTreesUntil, Shadow::Scenery)->farther = {{kTreeSketchFrom, nullptr}};
    trunk.Add<CapsuleCollider>({.radius = kTriggerRadius, .height = 4.0f, .centre = kUp, .trigger = true});
    trunk.Add<BoxCollider>({.size = {0.4f, 3.6f, 0.4f}, .centre = kUp * 1.85f});
    Object& crown = trunk.AddChild("Crown");
    Show(crown, meshes.crown, materials_.props, kTreesUntil, Shadow::Scenery)->farther = {
        {kTreeSketchFrom, meshes.sketch}};
    // The leaves go down with the crown, and the wood with the trunk. The models last as long as the game, so the
    // trees of a kind share their lists of boxes.
    const TreeModel& model = ModelOf(tree.kind);
    PutCameraStops(trunk, {std::shared_ptr<void>{}, &model.wood});
    PutCameraStops(crown, {std::shared_ptr<void>{}, &model.leaves});
    scenery_.trees.emplace_back(&trunk);
}

void Stagehand::PutBreakable(const Placement<Breakable>& thing) {
    Object& whole = Object::Create("Prop", thing.pose);
    whole.SetLayer(Layer::kVolumes);
    whole.Add<SphereCollider>({.radius = kTriggerRadius, .centre = kUp * 0.5f, .trigger = true});
    for (const MeshPtr& mesh : Meshes().breakables[static_cast<int>(thing.kind)]) {
        Object& piece = whole.AddChild("Piece");
        Show(piece, mesh, materials_.props, kSmallThingsUntil, Shadow::Scenery);
        piece.Add<BoxCollider>({.size = mesh->LocalBounds().Size(), .centre = mesh->LocalBounds().Centre()});
    }
    scenery_.breakables.emplace_back(thing.kind, &whole);
}

void Stagehand::PutSignals() {
    static const MeshPtr postMesh = Mesh::Make(SignalPost());
    static const MeshPtr lenses[] = {Mesh::Make(SignalLens(Color::Hex(0xFF4A3D))), Mesh::Make(SignalLens(kAccent)),
                                     Mesh::Make(SignalLens(Color::Hex(0x45F08A)))};
    const std::vector<RoadGraph::Junction>& junctions = RoadGraph::Get().junctions;
    for (int junction = 0; junction < std::ssize(junctions); ++junction) {
        for (int way = 0; junctions[junction].lights && way < std::ssize(junctions[junction].ways); ++way) {
            Object& post = root_.AddChild("Traffic light", junctions[junction].ways[way].post);
            Show(post, postMesh, materials_.props, kPostsUntil, Shadow::Scenery);
            const auto lamp = [&](int index) {
                Object& lens = post.AddChild("Lamp", At(kSignalLamps[index]));
                Show(lens, lenses[index], materials_.signals, kPostsUntil);
                lens.SetActive(false);
                return &lens;
            };
            scenery_.signals.push_back({junction, way, &post, lamp(0), lamp(1), lamp(2)});
        }
    }
}

Scenery::Gate Stagehand::PutShutter(const Area& door, Color paint) {
    constexpr int kSlats = 9;
    const float slat = door.size.y / kSlats;
    MeshBuilder m;
    for (int i = 0; i < kSlats; ++i) {
        m.Paint(i + 1 == kSlats ? kAccent : paint)
            .ChamferedBox({0, (i + 0.5f) * -slat, 0}, {door.size.x + 0.2f, slat, 0.16f}, 0.05f);
    }
    Object& frame = root_.AddChild("Garage door", door.pose * At(kForward * -0.3f));
    Show(frame.AddChild("Leaf", At(kUp * door.size.y)), m.Build(), materials_.props, kInfinity);
    Object& blocker = frame.AddChild("Blocker");
    blocker.Add<BoxCollider>({.size = door.size, .centre = kUp * (door.size.y * 0.5f)});
    const AnimClip down = AnimClip().Scale("Leaf", {{0.0f, kOne}}),
                   up = AnimClip().Scale("Leaf", {{0.0f, kOne.WithY(0.06f)}});
    return {&frame.Add<Animator>(MakeController({ToggleLayer("up", down, up, kGateTime)})), &blocker};
}

Scenery::Gate Stagehand::PutSlidingGate(const Area& gate) {
    constexpr int kBars = 20;
    const Vec3 size = gate.size;
    MeshBuilder m;
    for (const float y : {0.25f, size.y * 0.5f, size.y - 0.1f})
        m.Paint(y == size.y * 0.5f ? kArmour : kChalk).Box({0, y, 0}, {size.x, 0.3f, 0.14f});
    for (int i = 0; i <= kBars; ++i)
        m.Paint(kChalk).Box({size.x * (static_cast<float>(i) / kBars - 0.5f), size.y * 0.5f, 0}, {0.1f, size.y, 0.08f});
    Object& frame = root_.AddChild("Yard gate", gate.pose * At(kForward * 0.6f));
    Object& leaf = frame.AddChild("Leaf");
    Show(leaf, m.Build(), materials_.props, kInfinity);
    leaf.Add<Body>({.kinematic = true});
    leaf.Add<BoxCollider>({.size = size, .centre = kUp * (size.y * 0.5f)});
    const AnimClip shut = AnimClip().Move("Leaf", {{0.0f, kZero}}),
                   open = AnimClip().Move("Leaf", {{0.0f, kRight * -size.x}});
    return {&frame.Add<Animator>(MakeController({ToggleLayer("Open", shut, open, kGateTime)}))};
}

void Stagehand::PutGates() {
    const Places& places = Places::Get();
    scenery_.saleDoor = PutShutter(places.saleGarage.door, kSteel);
    scenery_.theftDoor = PutShutter(places.theftGarage.door, kSlate);
    scenery_.homeDoor = PutShutter(places.homeGarage.door, kTeal);
    scenery_.policeGate = PutSlidingGate(places.policeYard.gate);
}

}  // namespace Corvid::Content::City
