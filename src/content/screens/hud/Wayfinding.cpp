/*
 * Sets up what guides the player: the minimap with its icons and camera, the camera of the big
 * map, and an arrow that points the way. The city's picture and the icons lie flat in the world on
 * a layer of their own, and the map cameras look down on that layer and draw it into textures.
 * AddMinimap has to run before MarkSavePoint, which uses the icon templates it fills in. The arrow
 * is independent of the maps and hangs before each of the two player cameras.
 */
#include "content/screens/hud/Wayfinding.h"

#include "content/city/MapPicture.h"
#include "content/kit/MeshBuilder.h"
#include "content/screens/hud/MapIcons.h"
#include "content/screens/theme/Theme.h"
#include "core/hub/Layer.h"
#include "core/minimap/Minimap.h"
#include "core/minimap/NavigationArrow.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "population/police/PoliceLight.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

// Metres.
constexpr float kMinimapReach = 54.0f;
constexpr float kBigMapReach = 700.0f;
// Far below the streets, so that icons at ordinary heights lie above the picture.
constexpr float kPictureDepth = -100.0f;
constexpr float kArrowDepth = 2.2f;  ///< In front of the camera.
constexpr float kSightRing = 36.0f;  ///< Across.

/// What is drawn over what.
enum Tier { kGround, kSight, kPlace, kStartPoint, kGoal, kThreat, kSelf };

// Shared by the map cameras and the flat sprites. With the same rotation the cameras look straight
// down and see the pictures upright.
Quat FacingUp() {
    return Quat::Euler(90.0f, 0.0f, 0.0f);
}

void Show(Object& object, Sprite sprite, float size, Tier tier) {
    // The map cameras draw nothing but this layer, so without it the sprite would be missing from
    // the maps.
    object.SetLayer(Layer::kMapIcons);
    SpriteRenderer& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = {size, size};
    renderer.order = tier;
}

/// `size` is multiplied by the minimap's scales.
Template IconOf(Sprite sprite, float size, Tier tier) {
    // Captures by value, because the template is kept and run long after the arguments are gone.
    // The copies share one picture.
    return [=](Object& root) {
        root.name = "Map icon";
        root.SetLocalRotation(FacingUp());
        Show(root, sprite, size, tier);
    };
}

/// In white, for its light to colour.
Sprite SightRing() {
    return {Texture::Make(Bitmap::Painted(96, 96, [](Vec2 uv) {
        // 0 in the middle and 1 at the edge of the picture. A white dot with a dark border ends at
        // 0.16, a faint disc follows, and it grows into a stronger rim from 0.88 on. The last
        // factor has its bounds reversed to fade the rim out between 0.97 and 1.
        const float reach = 2.0f * Distance(uv, {0.5f, 0.5f});
        if (reach < 0.16f) return Lerp(kWhite, kInk, InverseLerp(0.11f, 0.13f, reach));
        return kWhite.WithAlpha(Lerp(0.22f, 0.8f, InverseLerp(0.88f, 0.95f, reach)) * InverseLerp(1.0f, 0.97f, reach));
    }))};
}

void GiveIcons(Minimap& minimap) {
    // The picture is painted once, when the template is made, and every copy of it gets a light of
    // its own.
    minimap.radiusIcon = [ring = IconOf(SightRing(), kSightRing, kSight)](Object& root) {
        ring(root);
        PoliceFlashingLight& light = root.Add<PoliceFlashingLight>();
        light.blue = kArmour;
        light.red = kDanger;
    };
    minimap.enemyIcon = IconOf(Badge(nullptr, kDanger), 1.15f, kThreat);
    minimap.missionIcon = IconOf(Badge(Symbol::kAlert, kAccent), 2.1f, kStartPoint);
    minimap.saveIcon = IconOf(Badge(Symbol::kSave, kText), 1.8f, kPlace);
    minimap.repeatMisIcon = IconOf(Badge(Symbol::kFlag, kAccent), 2.1f, kGoal);
    minimap.carIcon = IconOf(Badge(Symbol::kGarage, Palette::kShallows), 1.9f, kPlace);
    minimap.atmIcon = IconOf(Badge(Symbol::kMoney, kMoney), 1.7f, kPlace);
    minimap.tankIcon = IconOf(Badge(Symbol::kMedal, Palette::kSage), 1.9f, kPlace);
    minimap.mercIcon = IconOf(Badge(Symbol::kPerson, Palette::kShallows), 1.7f, kPlace);
    minimap.polStIcon = IconOf(Badge(Symbol::kPolice, kArmour), 2.1f, kGoal);
    // Paler than the amber of the missions.
    minimap.taxiIcon = IconOf(Badge(Symbol::kTaxi, Palette::kWindows), 1.7f, kPlace);
    // The picture is left empty because it depends on the type of mission; the ones to choose from
    // are in repMisSprts.
    minimap.repMisPref = [](Object& root) { Show(root.AddChild("Type"), {}, 2.2f, kStartPoint); };
    for (int type = 1; type <= kMissionTypeCount; ++type) {
        // Types count from 1 and the list from 0, so the picture of type 3 is at index 2.
        minimap.repMisSprts.push_back(Badge(SymbolOf(static_cast<RepeatMissions>(type)), kAccent));
    }
}

Camera& AddMapCamera(std::string name, float reach, int pixels) {
    Camera& camera = Object::Create(std::move(name), {kZero, FacingUp()}).Add<Camera>();
    camera.orthographicSize = reach;
    camera.cullingMask = MaskOf(Layer::kMapIcons);
    camera.backdrop = Camera::Backdrop::Color;
    // The colour of the sea, so that a view past the edge of the picture seems to go on.
    camera.backdropColor = City::kMapSea;
    camera.studio = true;
    camera.target = Texture::MakeTarget(pixels, pixels);
    return camera;
}

/// Shows where its parent points as a compass needle does, with ahead at the top, and keeps one place and size on the
/// screen. The parent itself hangs over the line of sight, where ahead would be seen from below and read as down.
class Needle : public Component {
public:
    explicit Needle(Camera& viewer) : viewer_(viewer) {}

private:
    void OnLateFrame() override {
        constexpr float kHeight = 0.82f;  ///< Of the way from the screen's middle to its top.
        constexpr float kTilt = -72.0f;
        const Object& eye = viewer_->Self();
        // Half the height of the view at the needle's distance. At a field of view of 60 degrees
        // it is 1.27, which puts the needle 1.04 above the middle at a scale of 0.79. Measuring it
        // in each frame keeps the needle's size on the screen when the view zooms.
        const float half = kArrowDepth * std::tan(viewer_->fieldOfView / 2.0f * kDegToRad);
        // Compares only the yaws, so looking up or down doesn't turn the needle. It is 0 when the
        // goal lies straight ahead.
        const float bearing = YawOf(Self().Parent()->Forward()) - YawOf(eye.Forward());
        Self().SetLocalScale(kOne * half * 0.62f);
        Self().Place(eye.ToWorld({0.0f, kHeight * half, kArrowDepth}),
                     eye.Rotation() * Quat::Euler(kTilt, 0.0f, 0.0f) * Quat::Yaw(bearing));
    }

    Ref<Camera> viewer_;
};

MeshPtr ArrowMesh() {
    MeshBuilder m;
    m.Paint(kAccent).ExtrudeY({{0.0f, 0.2f},
                               {0.14f, 0.0f},
                               {0.055f, 0.015f},
                               {0.055f, -0.17f},
                               {-0.055f, -0.17f},
                               {-0.055f, 0.015f},
                               {-0.14f, 0.0f}},
                              -0.02f, 0.02f, 0.008f);
    // The arrow's material is unlit, so its shading is painted on: faces that look up or down get
    // 1.05 of the colour and upright sides 0.55.
    for (Vertex& vertex : m.Since(0)) vertex.color = kAccent.Shaded(Lerp(0.55f, 1.05f, std::abs(vertex.normal.y)));
    return m.Build();
}

}  // namespace

Minimap& AddMinimap(Object& player, Camera& camera, Camera& chaseCamera) {
    // Static, so the picture of the city is painted once and used again if the map is set up anew.
    static const TexturePtr island = Texture::Make(City::MapPicture(), {.drawnOnly = true});
    // Show draws squares, so the width of the map's area stands for its depth too.
    Show(Object::Create("Map picture", {kUp * kPictureDepth, FacingUp()}), {island}, City::kMapArea.Size().x, kGround);

    Minimap& minimap = Object::Create("Map icons").Add<Minimap>();
    minimap.player = player;
    minimap.cam = camera.Self();
    minimap.gyreCam = chaseCamera.Self();
    minimap.mapCam = AddMapCamera("Minimap camera", kMinimapReach, 256).Self();
    minimap.mapIconScale = 22.0f;
    // Drawn in the highest tier, so no other icon covers the player.
    minimap.playerIndicatorTransform = Instantiate(IconOf(OutlinedSymbol(Symbol::kHeading), 1.6f, kSelf));
    GiveIcons(minimap);
    return minimap;
}

void MarkSavePoint(Minimap& minimap, Object& place) {
    Object& icon = InstantiateUnder(minimap.saveIcon, place);
    // Keeps the place's x and z but moves the icon to one metre above the picture, whatever height
    // the place has.
    icon.SetPosition(place.Position().WithY(kPictureDepth + 1.0f));
    minimap.landmarks.emplace_back(icon);
}

Camera& AddBigMapCamera() {
    Camera& camera = AddMapCamera("Big map camera", kBigMapReach, 2048);
    // Inactive until the big map is wanted, which spares drawing its large texture.
    camera.Self().SetActive(false);
    return camera;
}

void AddNavigationArrow(Camera& camera, Camera& chaseCamera, Object& meter) {
    // Before the needles, which follow it in the same pass.
    NavigationArrow& navigation = Object::Create("Navigation").Add<NavigationArrow>();
    const MeshPtr mesh = ArrowMesh();
    // Drawn on top, as walls closer to the camera than kArrowDepth would otherwise hide the
    // needle.
    const MaterialPtr material = MakeMaterial({.lit = false, .fog = false, .onTop = true});
    const auto hangBefore = [&](Camera& viewer) -> Object& {
        // Only the direction of this object matters: the needle reads its forward axis and sets
        // its own place and rotation.
        Object& arrow = viewer.Self().AddChild("Navigation arrow", {kForward * kArrowDepth});
        Object& needle = arrow.AddChild("Needle");
        needle.Add<MeshRenderer>(mesh, material);
        needle.Add<Needle>(viewer);
        // Hides the needle with it, as that is its child.
        arrow.SetActive(false);
        return arrow;
    };
    navigation.arrow = hangBefore(camera);
    navigation.arrowGyre = hangBefore(chaseCamera);
    navigation.meter = meter;
}

}  // namespace Corvid::Content
