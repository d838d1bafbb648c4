#include "content/city/scene/Stagehand.h"

#include "content/city/venues/Venues.h"
#include "core/hub/Layer.h"
#include "platform/physics/Collider.h"

namespace Corvid::Content::City {
namespace {

// Metres from the camera to a piece's bounds.
constexpr float kMiddleFrom = 85.0f;
constexpr float kDistantFrom = 260.0f;
constexpr float kRemoteFrom = 440.0f;
constexpr float kFarGroundFrom = 170.0f;
constexpr float kSlabsLonger = 60.0f;
constexpr float kSignsUntil = 130.0f;
constexpr float kLaceUntil = 80.0f;
constexpr float kMarksUntil = 110.0f;
constexpr float kIndoorsUntil = 6.0f;

/// Keeps an object active for as long as a material's windows are lit.
class NightSwitch : public Component {
public:
    NightSwitch(Object& switched, MaterialPtr watched) : switched_(&switched), watched_(std::move(watched)) {}

private:
    void OnLateFrame() override { switched_->SetActive(watched_->emission > 0.5f); }

    Ref<Object> switched_;
    MaterialPtr watched_;
};

}  // namespace

Stagehand::Stagehand(Scenery& scenery)
    : scenery_(scenery),
      root_(Object::Create("City")),
      skyline_(root_.AddChild("Skyline")),
      night_(root_.AddChild("Night")) {
    scenery.nightMaterials = materials_.LitAtNight();
    skyline_.SetLayer(Layer::kBack);
    night_.SetActive(false);
    root_.Add<NightSwitch>(night_, materials_.buildings);
}

MeshRenderer* Stagehand::Show(Object& object, const MeshPtr& mesh, const MaterialPtr& material, float drawDistance,
                              Shadow shadow) {
    if (!mesh) return nullptr;
    MeshRenderer& renderer = object.Add<MeshRenderer>(mesh, material, shadow);
    renderer.drawDistance = drawDistance;
    return &renderer;
}

void Stagehand::PutGround(const Stock::Tract& tract) {
    Object& ground = skyline_.AddChild("Ground");
    // The two meshes' bounds differ. The slabs stay until the far ground is sure to have come.
    if (MeshRenderer* earth = Show(ground, tract.earth, materials_.earth, kInfinity))
        earth->farther = {{kFarGroundFrom, tract.far}};
    if (MeshRenderer* slabs = Show(ground, tract.paving, materials_.paving, kInfinity)) {
        slabs->farther = {{kFarGroundFrom + kSlabsLonger, nullptr}};
    }
    Show(ground, tract.patches, materials_.patches, kInfinity);
    Show(ground, tract.water, WaterMaterial(), kInfinity);
    Show(ground, tract.shallows, ShallowsMaterial(), kInfinity);
}

void Stagehand::PutLooks(const Stock::Part& part) {
    if (MeshRenderer* buildings =
            Show(skyline_.AddChild("Buildings"), part.close, materials_.buildings, kInfinity, Shadow::Scenery)) {
        buildings->farther = {{kMiddleFrom, part.middle}, {kDistantFrom, part.distant}};
        if (part.remote) buildings->farther.push_back({kRemoteFrom, part.remote});
    }
    Object& trim = root_.AddChild("Trim");
    Show(trim, part.lit, materials_.lit, kSignsUntil);
    Show(trim, part.lace, materials_.lace, kLaceUntil, Shadow::Scenery);
    Show(trim, part.marks, materials_.marks, kMarksUntil);
    Show(trim, part.indoors, materials_.indoors, kIndoorsUntil);
    Show(night_.AddChild("Pools"), part.pools, materials_.pools, kInfinity);
    for (const auto& lamp : part.lamps) PutLamp(lamp);
    for (const auto& tree : part.trees) PutTree(tree);
    for (const auto& thing : part.breakables) PutBreakable(thing);
}

void Stagehand::PutColliders(const Stock::Part& part) {
    if (part.floor) root_.AddChild("Floor").Add<MeshCollider>({.mesh = part.floor});
    for (const Pose& solid : part.solids)
        root_.AddChild("Solid", {solid.position, solid.rotation}).Add<BoxCollider>({.size = solid.scale});
    if (part.cameraStops) PutCameraStops(root_, part.cameraStops);
}

void Stagehand::PutCameraStops(Object& parent, std::shared_ptr<const std::vector<BoxPose>> boxes) {
    if (!boxes || boxes->empty()) return;
    Object& stops = parent.AddChild("Camera stops");
    stops.SetLayer(Layer::kCameraStops);
    stops.Add<BoxSetCollider>({.boxes = std::move(boxes), .trigger = true});
}

void Stagehand::PutSeaBed() {
    constexpr Vec3 kSize{2.2f * kWorldBorder, 4.0f, 2.2f * kWorldBorder};
    root_.AddChild("Sea bed", At(kUp * (kSeaBed - kSize.y * 0.5f))).Add<BoxCollider>({.size = kSize});
}

void Stagehand::PutTurningThings() {
    static const MeshPtr wheel = Mesh::Make(BigWheel()), beams = Mesh::Make(LighthouseBeams());
    scenery_.bigWheel = &skyline_.AddChild("Big wheel", SpotIn(Venue::Pier, kWheelHub));
    Show(*scenery_.bigWheel, wheel, materials_.props, kInfinity, Shadow::Moving);
    scenery_.lighthouseBeams = &night_.AddChild("Lighthouse beams", At(LighthouseLamp()));
    scenery_.lighthouseBeams->SetLayer(Layer::kBack);
    Show(*scenery_.lighthouseBeams, beams, MakeMaterial({.blend = Blend::Additive, .lit = false, .twoSided = true}),
         kInfinity);
}

}  // namespace Corvid::Content::City
