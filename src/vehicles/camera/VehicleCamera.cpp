/*
 * Places the camera rig behind a vehicle, late in each frame. UseVehicleCamera switches the rig
 * between this component and the on-foot camera, while Orbit, TankCamera and BoatCamera choose the
 * target and how it is followed. OnLateFrame first slides the camera past obstacles, then takes
 * the tank's way, the boat's, or one of two for other vehicles, depending on how long ago the
 * player dragged. Those two share `currentRotationAngle_`, so a drag carries on from the angle
 * that the automatic view had reached.
 */
#include "vehicles/camera/VehicleCamera.h"

#include "core/camera/CameraHandler.h"
#include "core/hub/GameManager.h"
#include "core/player/Controls.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"

namespace Corvid {
namespace {

constexpr float kProbeHeight = 3.0f;
constexpr float kProbeRadius = 0.4f;

// Per second.
constexpr float kPullInResponse = 8.0f;
constexpr float kLetOutResponse = 16.0f;
constexpr float kZoomResponse = 3.0f;
constexpr float kOrbitResponse = 3.0f;
constexpr float kPivotResponse = 5.0f;

constexpr float kTankView = 45.0f;  ///< Degrees.
constexpr float kZoomedView = 18.0f;
constexpr float kBoatView = 60.0f;
constexpr float kTankSight = 10.0f;  ///< Metres.
constexpr float kZoomedSight = 26.0f;
constexpr float kOrbitPerPixel = 0.02f;

}  // namespace

void UseVehicleCamera(bool use) {
    const GameManager& hub = *GameManager::instance;
    // Back on foot the view goes on the way it looked, rather than the way it looked before he got on.
    if (!use && hub.vehicleCamera->IsEnabled()) hub.playerCamera->LookAlong(hub.vehicleCamera->Self().Forward());
    hub.playerCamera->SetEnabled(!use);
    VehicleCamera& camera = *hub.vehicleCamera;
    // Orbit leaves these flags alone, so without this a bike taken after a tank would still be
    // followed as a tank.
    if (!use) camera.tankCam = camera.boatCam = false;
    camera.SetEnabled(use);
}

void VehicleCamera::OnEnable() {
    // Counts as long undragged, so the view settles behind the vehicle without first waiting out
    // the reset time.
    timeWhileNotDrag_ = resetCameraTime;
    currentRotationAngle_ = Self().Euler().y;
}

void VehicleCamera::OnDrag(const PointerEvent& pointer) {
    timeWhileNotDrag_ = 0.0f;
    // With the default speed of 10, a drag of 100 pixels adds 100 * 10 * 0.02 = 20 degrees.
    orbitY_ += pointer.delta.x * orbitYSpeed * kOrbitPerPixel;
}

void VehicleCamera::Orbit(Object& subject, float viewDistance, float viewHeight, float viewAngle) {
    target = subject;
    distance = viewDistance;
    height = viewHeight;
    Angle = viewAngle;
}

void VehicleCamera::RestRig() {
    // Clears local offsets left in the shared rig, so that this object's own pose decides the
    // view. `camObst` is left out because AvoidObstacles eases it every frame.
    pivot->SetLocalPose({});
    camTrans->SetLocalPose({});
}

void VehicleCamera::TankCamera() {
    RestRig();
    distanceSee = kTankSight;
    const Pose& gun = target->WorldPose();
    // Jumps straight to its place, since the damped follow would otherwise sweep there from
    // wherever the rig last stood.
    Self().SetPosition(BehindGun(gun));
    Self().LookAt(gun.position - gun.Forward() * distanceTank);
    tankCam = true;
}

void VehicleCamera::BoatCamera() {
    RestRig();
    cam->fieldOfView = kBoatView;
    Self().SetPosition(BehindBoat(target->WorldPose()));
    Self().LookAt(target->Position());
    boatCam = true;
}

// Late, because a boat moves in OnFrame.
void VehicleCamera::OnLateFrame() {
    const float delta = Time::Delta();
    // `damping` is a share per frame, not per second, so without this check the tank and boat
    // views would keep creeping while time stands still.
    if (delta == 0.0f || !target) return;
    AvoidObstacles();

    const Pose vehicle = target->DrawnPose();
    if (tankCam) {
        FollowTank(vehicle);
    } else if (boatCam) {
        Self().SetPosition(Lerp(Self().Position(), BehindBoat(vehicle), damping));
        Self().LookAt(vehicle.position);
    } else {
        timeWhileNotDrag_ > resetCameraTime ? FollowBehind(vehicle) : FollowDrag(vehicle);
        const float rest = kPivotResponse * delta;
        // Orbit does not reset the rig as the tank and boat set-ups do, so any offset of the pivot
        // is eased out here: a frame of 1/60 s removes 5/60, a twelfth of it.
        pivot->SetLocalPose({Lerp(pivot->LocalPosition(), kZero, rest), Lerp(pivot->LocalRotation(), Quat{}, rest)});
    }
    timeWhileNotDrag_ += delta;
}

void VehicleCamera::AvoidObstacles() {
    const GameManager& hub = *GameManager::instance;
    float pullIn = 0.0f;
    if (hub.canCheckObstcl) {
        // The whole vehicle is left out: a tank's hull must not push the camera away from its own gun.
        const Vec3 head = hub.player->Position() + kUp * kProbeHeight;
        // The cap keeps a camera that orbits at 5 m from sliding forwards past the point it
        // orbits, even if the probe asks for 7.
        pullIn = std::min(probe_.PullIn(head, camTrans->Position(), kProbeRadius, target->Root()), distance);
    }
    // The rate depends on whether the check is on, not on the direction: with it on, the camera
    // also backs out at the slower rate.
    const float response = hub.canCheckObstcl ? kPullInResponse : kLetOutResponse;
    camObst->SetLocalPosition(Lerp(camObst->LocalPosition(), kForward * pullIn, response * Time::Delta()));
}

/// The gun's forward axis points to its rear.
void VehicleCamera::FollowTank(const Pose& gun) {
    const bool zoom = Input::Held(Controls::kZoom);
    const float blend = kZoomResponse * Time::Delta();
    // Zooming eases in from 45 degrees towards 18, but letting go returns to 45 at once.
    cam->fieldOfView = zoom ? Lerp(cam->fieldOfView, kZoomedView, blend) : kTankView;
    // A further sight point flattens the view: from 10 m behind and 2 m above a level gun, the
    // drop goes from 2 in 20 to 2 in 36.
    distanceSee = zoom ? Lerp(distanceSee, kZoomedSight, blend) : kTankSight;
    Self().LookAt(gun.position - gun.Forward() * distanceSee);
    Self().SetPosition(Lerp(Self().Position(), BehindGun(gun), damping));
}

void VehicleCamera::FollowBehind(const Pose& vehicle) {
    const Vec3 own = Self().Euler();
    const Vec3 wanted = vehicle.rotation.ToEuler();
    const float pitch = SmoothDampAngle(own.x, wanted.x + Angle, xVelocity_, smooth, Time::Delta());
    currentRotationAngle_ = SmoothDampAngle(own.y, wanted.y, yVelocity_, smooth, Time::Delta());
    const Quat view = Quat::Euler(pitch, currentRotationAngle_, 0.0f);
    Self().Place(vehicle.position + kUp * height - view * kForward * distance, view);
    // The next drag starts from straight behind, rather than adding to the angle of the last one.
    orbitY_ = 0.0f;
}

void VehicleCamera::FollowDrag(const Pose& vehicle) {
    const Vec3 wanted = vehicle.rotation.ToEuler();
    // The dragged angle is relative to the vehicle, so it turns along with it: a heading of 90 and
    // a drag of 20 aim for 110.
    currentRotationAngle_ = LerpAngle(currentRotationAngle_, wanted.y + orbitY_, kOrbitResponse * Time::Delta());
    const Quat view = Quat::Euler(wanted.x + Angle, currentRotationAngle_, 0.0f);
    Self().Place(vehicle.position + kUp * height - view * kForward * distance, view);
}

}  // namespace Corvid
