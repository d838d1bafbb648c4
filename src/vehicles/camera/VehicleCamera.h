#pragma once

#include "core/Prelude.h"
#include "core/camera/ObstacleProbe.h"

namespace Corvid {

/// The camera of the bike, the helicopter, the tank and the boat. It stands on the CameraHandler's object and moves the
/// same rig, so only one of the two is enabled at a time.
class VehicleCamera : public Component {
public:
    Ref<Object> pivot;
    Ref<Object> camTrans;  ///< Where the camera would be with nothing in the way.
    Ref<Object> camObst;   ///< Carries the camera, and slides forwards past obstacles.
    Ref<Camera> cam;
    Ref<Object> target;

    // Round a bike or helicopter.
    float smooth = 0.3f;  ///< Seconds that it takes to follow a turn.
    float distance = 5.0f;
    float height = 1.0f;
    float Angle = 20.0f;  ///< Degrees that it looks down.
    float orbitYSpeed = 10.0f;
    float resetCameraTime = 2.0f;  ///< Seconds without a drag before it swings back.

    // Behind a tank's gun.
    bool tankCam = false;
    Vec3 Offset{0.0f, 2.0f, 0.0f};
    float distanceTank = 10.0f;
    float distanceSee = 10.0f;  ///< Metres along the gun to the point that it looks at.
    float damping = 0.05f;      ///< Per frame; also for the boat.

    // Behind a boat.
    bool boatCam = false;
    Vec3 offset{0.0f, 3.57f, 0.0f};
    float dist = 8.9f;

    /// Sets the target, and the view of it, for a bike or helicopter.
    void Orbit(Object& subject, float viewDistance, float viewHeight, float viewAngle);

    void TankCamera();
    void BoatCamera();

    /// For the drag area of the vehicle HUDs.
    void OnDrag(const PointerEvent& pointer);

private:
    void OnEnable() override;
    void OnLateFrame() override;

    void AvoidObstacles();
    void FollowTank(const Pose& gun);
    void FollowBehind(const Pose& vehicle);
    void FollowDrag(const Pose& vehicle);
    void RestRig();

    Vec3 BehindGun(const Pose& gun) const { return gun.position + gun.Forward() * distanceTank + Offset; }
    Vec3 BehindBoat(const Pose& boat) const { return boat.position - boat.Forward() * dist + offset; }

    ObstacleProbe probe_;
    float xVelocity_ = 0.0f;
    float yVelocity_ = 0.0f;
    float orbitY_ = 0.0f;  ///< Degrees added by dragging.
    float timeWhileNotDrag_ = 2.0f;
    float currentRotationAngle_ = 0.0f;
};

/// Hands the rig to the vehicle camera, or back to the on-foot one, which then looks the way the vehicle camera did.
void UseVehicleCamera(bool use);

}  // namespace Corvid
