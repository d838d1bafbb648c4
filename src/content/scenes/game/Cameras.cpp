/*
 * Builds the cameras of the game and shares them with the hub, the settings, the input handler and
 * the scene record. A single rig of nested objects carries both the on-foot handler and the
 * vehicle camera, while the chase camera stands apart with its own listener. The hub, player and
 * input must exist beforehand, and later stages read the two cameras from the scene.
 */
#include "content/scenes/game/GameScene.h"
#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/player/InputHandler.h"
#include "core/player/PlayerReferences.h"
#include "core/services/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "vehicles/camera/ChaseCamera.h"
#include "vehicles/camera/VehicleCamera.h"

namespace Corvid::Content {
namespace {

// Shared by both gameplay cameras: everything but map icons and previews.
constexpr LayerMask kWorld = ~MaskOf(Layer::kMapIcons, Layer::kPreview);

constexpr CameraValues kOnFoot{
    .turnSmooth = 0.03f,
    .moveSpeed = 12.0f,
    .minAngle = -50.0f,
    .maxAngle = 55.0f,
    .normalZ = -3.7f,
    .normalX = 0.55f,
    .aimZ = -1.6f,
    .aimX = 0.75f,
    .normalY = 1.62f,
    .crouchY = 1.2f,
    .adaptSpeed = 11.0f,
    .scopeZ = 0.1f,
    .scopeX = 0.2f,
    .scopeY = 1.55f,
    .normalFOV = 56.0f,
    .scopeFOV = 12.0f,
};

Camera& AddGameplayCamera(Object& object) {
    Camera& camera = object.Add<Camera>();
    camera.gameplay = true;
    camera.cullingMask = kWorld;
    camera.fieldOfView = kOnFoot.normalFOV;
    object.Add<AudioListener>();
    return camera;
}

CameraHandler& AddRig(const GameScene& scene) {
    Object& root = Object::Create("Camera rig", scene.player->Self().WorldPose());
    CameraHandler& rig = root.Add<CameraHandler>();
    rig.values = kOnFoot;
    // Taken from the pose just copied from the player, so the stored angle and the rig's real
    // heading agree from the start.
    rig.lookAngle = root.Euler().y;
    rig.pivot = root.AddChild("Pivot", {{kOnFoot.normalX, kOnFoot.normalY, 0.0f}});
    // The pivot holds the sideways and upward offset, and this child holds the distance back. With
    // the values above, the camera starts at 0.55, 1.62, -3.7 in the rig's own space.
    rig.camTrans = rig.pivot->AddChild("Free place", {kForward * kOnFoot.normalZ});
    // Has no offset of its own, so it starts exactly at the free place and can be moved without
    // losing that place.
    rig.camObst = rig.camTrans->AddChild("Main camera");
    rig.mainCamera = AddGameplayCamera(*rig.camObst);
    rig.normalMask = kWorld;
    // Drops kScope on top of what kWorld already leaves out.
    rig.scopeMask = kWorld & ~MaskOf(Layer::kScope);
    rig.radiusCheck = 0.3f;
    rig.xChange = -0.2f;
    rig.yChange = 0.28f;
    rig.offsetSpeed = 0.6f;
    rig.waterLevel = scene.hub->waterLevel;

    // Dereferenced here, so AddPlayer must have set the player's references first.
    const PlayerReferences& flags = *scene.player->p_references;
    rig.isAiming = flags.isAiming;
    rig.isScope = flags.isScope;
    rig.isCrouching = flags.isCrouching;
    rig.isLeftPivot = flags.isLeftPivot;
    rig.grenadeVerticalAngleInput = scene.aim.grenadeVerticalAngle;
    rig.grenadeHorizontalAngleInput = scene.aim.grenadeHorizontalAngle;
    return rig;
}

VehicleCamera& AddVehicleCamera(const CameraHandler& rig) {
    VehicleCamera& camera = rig.Self().Add<VehicleCamera>();
    camera.pivot = rig.pivot;
    camera.camTrans = rig.camTrans;
    camera.camObst = rig.camObst;
    camera.cam = rig.mainCamera;
    camera.damping = 0.14f;
    camera.Offset = kUp * 3.2f;
    camera.distanceTank = 14.5f;
    camera.offset = kUp * 3.2f;
    // It works on the same pivot and camera as the CameraHandler beside it, so it starts switched
    // off to keep the two from moving them at once.
    camera.SetEnabled(false);
    return camera;
}

ChaseCamera& AddChaseCamera() {
    Object& root = Object::Create("Chase camera");
    Camera& camera = AddGameplayCamera(root);
    camera.depth = 1;
    ChaseCamera& chase = root.Add<ChaseCamera>();
    chase.camera = camera;
    chase.listener = root.Need<AudioListener>();
    return chase;
}

}  // namespace

void AddCameras(GameScene& scene) {
    GameManager& hub = *scene.hub;
    auto& settings = hub.Self().Need<Settings>();
    // Assigned from right to left, so one rig ends up in three places. The lines below dereference
    // hub.playerCamera and need this done first.
    hub.playerCamera = settings.camHandler = scene.input->camHandler = AddRig(scene);
    hub.vehicleCamera = AddVehicleCamera(*hub.playerCamera);
    hub.cam = AddChaseCamera();
    scene.camera = hub.playerCamera->mainCamera;
    scene.chaseCamera = hub.cam->camera;
    settings.cam = {scene.camera, scene.chaseCamera};
}

}  // namespace Corvid::Content
