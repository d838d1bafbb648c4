/*
 * Takes pictures of models in a studio far below the scene's origin. Snapshot builds the model in
 * a set of its own, aims a camera at it and returns a sprite on the camera's target texture at
 * once. The picture itself arrives in the late frame, when Photographer renders it and then
 * destroys the set, with the model and the camera in it.
 */
#include "content/screens/theme/Snapshot.h"

#include "content/weapons/GunModels.h"
#include "core/hub/Layer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content::Theme {
namespace {

constexpr Vec3 kStudioPlace{0.0f, -400.0f, 0.0f};
constexpr float kSetSpacing = 30.0f;  ///< Metres between models, one below the other.
constexpr float kMargin = 1.05f;

/// Waits for the model to be posed, takes the picture and clears the set away.
class Photographer : public Component {
public:
    explicit Photographer(Camera& camera) : camera_(camera) {}

private:
    void OnLateFrame() override {
        camera_->RenderNow();
        Self().Destroy();
    }

    Ref<Camera> camera_;
};

Object& NewSet() {
    static Ref<Object> studio;
    if (!studio) studio = Object::Create("Studio", At(kStudioPlace));
    return studio->AddChild("Set", At(kUp * (-kSetSpacing * static_cast<float>(studio->ChildCount()))));
}

void Aim(Camera& camera, const Bounds& subject, const SnapshotSetup& setup) {
    const Quat rotation = Quat::Euler(setup.pitch, setup.yaw + 180.0f, 0.0f);
    // Half the box's extent along `axis`. The absolute values pick the farthest corner, whichever
    // way the camera is turned.
    const auto reach = [&](Vec3 axis) {
        return Dot({std::abs(axis.x), std::abs(axis.y), std::abs(axis.z)}, subject.HalfSize());
    };
    const float aspect = static_cast<float>(setup.width) / static_cast<float>(setup.height);
    // One unit more than the half diagonal, so the whole box lies in front of the camera from any
    // angle; twice that reaches past its far side.
    const float distance = subject.HalfSize().Length() + 1.0f;
    // This size is half the picture's height, so the sideways reach is divided by the aspect.
    // Reaches of 0.15 up and 0.5 sideways at aspect 2 give 1.05 * 0.25 = 0.2625.
    camera.orthographicSize = kMargin * std::max(reach(rotation * kUp), reach(rotation * kRight) / aspect);
    camera.farPlane = 2.0f * distance;
    camera.Self().Place(subject.Centre() - rotation * kForward * distance, rotation);
}

}  // namespace

Bounds BoundsOf(const Object& object) {
    Bounds bounds;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        // The qualified name calls MeshRenderer's own version even on a derived renderer, past any
        // override.
        bounds.Grow(renderer->MeshRenderer::WorldBounds());
    }
    return bounds;
}

Sprite Snapshot(const Template& model, const SnapshotSetup& setup) {
    const Wiring wiring;
    Object& set = NewSet();
    InstantiateUnder(model, set).SetLayerDeep(Layer::kPreview);

    Camera& camera = set.AddChild("Camera").Add<Camera>();
    // Disabled, so that the picture is taken by Photographer's call to RenderNow.
    camera.SetEnabled(false);
    camera.studio = true;
    camera.backdrop = Camera::Backdrop::Color;
    camera.cullingMask = MaskOf(Layer::kPreview);
    camera.target = Texture::MakeTarget(setup.width, setup.height);
    const auto& focus = setup.focus;
    Aim(camera, focus ? Bounds{set.ToWorld(focus->min), set.ToWorld(focus->max)} : BoundsOf(set), setup);
    set.Add<Photographer>(camera);
    return {camera.target};
}

Sprite GunPicture(int weaponId) {
    return Snapshot([weaponId](Object& root) { BuildGunModel(root, weaponId); },
                    {.width = 400, .height = 200, .yaw = 84.0f, .pitch = 4.0f});
}

}  // namespace Corvid::Content::Theme
