#pragma once

#include "core/Prelude.h"
#include "core/camera/CameraValues.h"
#include "core/camera/ObstacleProbe.h"
#include "core/hub/Variables.h"

namespace Corvid {

/// The on-foot camera rig. Its own object follows the player and carries the yaw; below it come `pivot`, `camTrans` and
/// `camObst`.
class CameraHandler : public Component {
public:
    Ref<Object> pivot;     ///< Carries the shoulder offset, the height and the pitch.
    Ref<Object> camTrans;  ///< Where the camera would be with nothing in the way.
    Ref<Object> camObst;   ///< Carries the camera.
    Ref<Camera> mainCamera;
    CameraValues values;
    std::shared_ptr<BoolVariable> isLeftPivot, isAiming, isCrouching, isScope;
    std::shared_ptr<FloatVariable> grenadeVerticalAngleInput, grenadeHorizontalAngleInput;
    LayerMask normalMask = kAllLayers;
    LayerMask scopeMask = kAllLayers;
    Ref<Object> scopeImage;
    Ref<Object> crouchBut, sprintBut, crosshair;  ///< Hidden in the scope view.
    float rotateSpeed = 0.01f;                    ///< Look sensitivity.
    float offsetSpeed = 1.0f;                     ///< How fast an idle camera swings behind the player.
    bool mouse = false;
    bool alwaysAiming = false;
    float radiusCheck = 0.4f;
    float minDis = 4.0f;    ///< The largest pull-in, despite the name.
    float xChange = -0.7f;  ///< The camera's shift while pulled in.
    float yChange = 0.5f;
    float waterLevel = -kInfinity;

    Ref<Object> target;
    float lookAngle = 0.0f;  ///< Yaw.
    float tiltAngle = 0.0f;  ///< Pitch.

    void Init(InputHandler& inp);
    void ReInit();

    /// Turns the view at once to look along `direction`, as when the picture comes back to it from a car's camera.
    void LookAlong(Vec3 direction);

    /// Circles the body from `z` metres away, until ReInit.
    void DeathCamera(float z);

    /// Circles `point` in slow motion for `seconds` of real time.
    void TargetCamera(Object& point, float seconds);

    /// Fog under water, and none above.
    void SetColor();

    static bool InHiearchyOf(const Object& object, const Object& parent) { return object.IsWithin(parent); }
    static float CheckAngle(float x) { return x > 180.0f ? x - 360.0f : x; }

private:
    void OnStep() override;
    void OnFrame() override;

    void HandleFraming();
    void HandleTurning();
    Vec2 ReadLook();
    void SwingBehindPlayer();
    void AvoidObstacles();
    float PullOutOfWater() const;
    void RunTargetView();
    Routine DeathView(float z);
    Routine CheckAgain();

    ObstacleProbe probe;
    RoutineHandle deathView;
    Vec2 smooth;  ///< The look input, smoothed.
    Vec2 smoothVelocity;
    float timeOffset = 0.0f;  ///< Seconds without look or move input.
    bool dead = false;
    bool isUnderwater = false;
    Ref<Object> anotherTarget;
    float t = 0.0f;   ///< Seconds left of a target view.
    bool re = false;  ///< A target view has to be closed.
};

}  // namespace Corvid
