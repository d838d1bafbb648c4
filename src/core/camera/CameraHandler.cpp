/*
 * Keeps the on-foot camera behind its target. The fixed step blends the framing, turns the rig by
 * the look input and moves it after the target; each frame then shifts camObst for obstacles,
 * which leaves the unobstructed place on camTrans intact. HandleTurning rebuilds the rotation from
 * lookAngle and tiltAngle, so code that turns the rig otherwise must write them back. While dead
 * is set or t runs, another view owns the rig and the framing rests. Init has to come first, as
 * both updates return without a target.
 */
#include "core/camera/CameraHandler.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/player/Controls.h"
#include "core/player/InputHandler.h"
#include "core/projectiles/GrenadePath.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

namespace Corvid {
namespace {

constexpr float kHeadHeight = 1.8f;
constexpr float kWallClearance = 0.15f;  ///< Metres; on the very surface, the near plane would cut into it.
constexpr float kPullInRate = 8.0f;
constexpr float kLetGoRate = 16.0f;
constexpr float kIdleBeforeSwing = 10.0f;    ///< Seconds.
constexpr float kScopeViewTolerance = 2.0f;  ///< Degrees of field of view.
constexpr float kScopeSlowdown = 2.0f;
constexpr float kAimSlowdown = 1.3f;
constexpr float kRespawnDistance = 2.5f;

constexpr float kSettleTime = 0.5f;  ///< Seconds before the death view, and after a target view.
constexpr float kViewHeight = 2.5f;
constexpr float kDeathPitch = 30.0f;
constexpr float kDeathTurnRate = 3.0f;  ///< Degrees a second.
constexpr float kTargetDistance = 10.0f;
constexpr float kTargetPitch = 13.0f;
constexpr float kTargetTurnRate = -9.0f;
constexpr float kTargetFollowRate = 30.0f;
constexpr float kSlowMotion = 0.3f;

}  // namespace

void CameraHandler::Init(InputHandler& inp) {
    target = inp.states->Self();
    re = false;
}

void CameraHandler::ReInit() {
    // Stopped first, because a death view still waiting out its delay would otherwise set dead
    // again after the respawn.
    deathView.Stop();
    tiltAngle = 0.0f;
    pivot->SetLocalPose({});
    camTrans->SetLocalPose({kForward * -kRespawnDistance});
    crosshair->SetActive(true);
    dead = false;
}

void CameraHandler::OnStep() {
    if (!target) return;
    if (dead) {
        Self().Turn(Quat::Yaw(kDeathTurnRate * Time::kStep));
        return;
    }
    // RunTargetView moves the rig every frame during a target view, and following the player here
    // would pull against it.
    if (t > 0.0f) return;

    HandleFraming();
    HandleTurning();
    const float rate = isAiming->value ? values.aimSpeed : values.moveSpeed;
    Self().SetPosition(Lerp(Self().Position(), target->Position(), rate * Time::kStep));
}

void CameraHandler::HandleFraming() {
    Vec3 framing{values.normalX, isCrouching->value ? values.crouchY : values.normalY, values.normalZ};
    // Zooming keeps framing.y, so a crouch still lowers the view. The scope then overrides all
    // three values, and the left-shoulder flip comes last so that it mirrors whichever framing
    // won.
    if (Input::Held(Controls::kZoom) || alwaysAiming) framing = {values.aimX, framing.y, values.aimZ};
    if (isScope->value) framing = {values.scopeX, values.scopeY, values.scopeZ};
    if (isLeftPivot->value) framing.x = -framing.x;
    const float fieldOfView = isScope->value ? values.scopeFOV : values.normalFOV;

    const float blend = Time::kStep * values.adaptSpeed;
    mainCamera->fieldOfView = Lerp(mainCamera->fieldOfView, fieldOfView, blend);
    // The pivot takes only X and Y and camTrans only Z. With the distance below the pitching
    // pivot, a tilt swings the camera round the shoulder.
    pivot->SetLocalPosition(Lerp(pivot->LocalPosition(), framing.WithZ(pivot->LocalPosition().z), blend));
    camTrans->SetLocalPosition(Lerp(camTrans->LocalPosition(), camTrans->LocalPosition().WithZ(framing.z), blend));

    // The scope picture waits until the zoom has nearly arrived: going from 60 to 20 degrees, it
    // appears below 22. On leaving the scope it goes at once.
    const bool scopeView = isScope->value && std::abs(mainCamera->fieldOfView - fieldOfView) < kScopeViewTolerance;
    mainCamera->cullingMask = scopeView ? scopeMask : normalMask;
    scopeImage->SetActive(scopeView);
    for (const auto& part : {crouchBut, sprintBut, crosshair}) part->SetActive(!scopeView);

    const Vec3 forward = camTrans->Forward();
    grenadeHorizontalAngleInput->value = GrenadePath::AngleOfVector(forward);
    // Rounding can push a unit vector's Y just past 1, where asin gives NaN, hence the clamp. A Y
    // of 0.5 gives 30 degrees.
    grenadeVerticalAngleInput->value = std::asin(Clamp(forward.y, -1.0f, 1.0f)) * kRadToDeg;
}

Vec2 CameraHandler::ReadLook() {
    // rotateSpeed scales only the Controls axes; mouse movement is taken as it comes.
    const Vec2 look = mouse ? Vec2{Input::Axis(Input::kMouseX), Input::Axis(Input::kMouseY)}
                            : Vec2{Input::Axis(Controls::kLookX), Input::Axis(Controls::kLookY)} * rotateSpeed;
    const bool moving = Input::Held(Controls::kHorizontal) || Input::Held(Controls::kVertical);
    timeOffset = look != Vec2{} || isAiming->value || moving ? 0.0f : timeOffset + Time::kStep;

    if (values.turnSmooth > 0.0f) {
        smooth.x = SmoothDamp(smooth.x, look.x, smoothVelocity.x, values.turnSmooth, Time::kStep);
        smooth.y = SmoothDamp(smooth.y, look.y, smoothVelocity.y, values.turnSmooth, Time::kStep);
    } else {
        smooth = look;
    }
    // Slowing after the smoothing leaves the smoothed state untouched when the aim changes. The
    // scope's divisor replaces the aiming one, so the two never multiply.
    return smooth / (isScope->value ? kScopeSlowdown : (isAiming->value ? kAimSlowdown : 1.0f));
}

void CameraHandler::HandleTurning() {
    const Vec2 look = ReadLook();
    if (timeOffset > kIdleBeforeSwing) {
        SwingBehindPlayer();
        return;
    }
    lookAngle = Repeat(lookAngle + look.x * values.y_rotate_speed, 360.0f);
    // Positive pitch looks down, so upward input is subtracted.
    tiltAngle = Clamp(tiltAngle - look.y * values.x_rotate_speed, values.minAngle, values.maxAngle);
    Self().SetRotation(Quat::Yaw(lookAngle));
    pivot->SetLocalRotation(Quat::Euler(tiltAngle, 0.0f, 0.0f));
}

void CameraHandler::SwingBehindPlayer() {
    const float blend = Time::kStep * offsetSpeed;
    Self().SetRotation(Slerp(Self().Rotation(), target->Rotation().Levelled(), blend));
    pivot->SetLocalRotation(Slerp(pivot->LocalRotation(), {}, blend));
    // Both angles are read back so that the next look input carries on from here instead of
    // jumping. Euler angles run up to 360, so CheckAngle turns 350 into -10; left as it was, the
    // tilt clamp would snap it to maxAngle.
    lookAngle = Self().Euler().y;
    tiltAngle = CheckAngle(pivot->LocalEuler().x);
}

void CameraHandler::LookAlong(Vec3 direction) {
    // Setting the rotation alone would not last, since the next HandleTurning rebuilds it from
    // lookAngle.
    lookAngle = Repeat(YawOf(direction), 360.0f);
    Self().SetRotation(Quat::Yaw(lookAngle));
}

void CameraHandler::OnFrame() {
    if (!target) return;
    AvoidObstacles();
    RunTargetView();
}

void CameraHandler::AvoidObstacles() {
    // While he gets into or out of a vehicle it stands round him, and only walls and the ground still count.
    const bool check = GameManager::instance->canCheckObstcl;
    const Vec3 head = target->Position() + kUp * kHeadHeight;
    const float blocked =
        std::max(probe.PullIn(head, camTrans->Position(), radiusCheck, *target, check), PullOutOfWater());
    // The clearance is added only when something blocks, and the sum is capped: with minDis at 4,
    // 1.2 becomes 1.35 and 3.95 becomes 4.
    const float pullIn = blocked > 0.0f ? std::min(blocked + kWallClearance, minDis) : 0.0f;
    const Vec3 goal = pullIn > 0.0f ? Vec3{xChange, yChange, pullIn} : kZero;
    camObst->SetLocalPosition(
        Lerp(camObst->LocalPosition(), goal, (check || pullIn > 0.0f ? kPullInRate : kLetGoRate) * Time::Delta()));
}

/// The sea has no collider, and nothing to see under it.
float CameraHandler::PullOutOfWater() const {
    // Finds how far to move forward along the view to rise radiusCheck above the water: a depth of
    // 0.3 with a rise of 0.5 gives 0.6 metres. A level or downward view gives 0, as going forward
    // would not lift the camera. The default waterLevel of minus infinity also gives 0.
    const float depth = waterLevel + radiusCheck - camTrans->Position().y;
    const float rise = camTrans->Forward().y;
    return depth > 0.0f && rise > 0.0f ? depth / rise : 0.0f;
}

void CameraHandler::DeathCamera(float z) {
    deathView = Start(DeathView(z));
}

Routine CameraHandler::DeathView(float z) {
    co_await GameSeconds(kSettleTime);
    pivot->SetLocalPose({});
    camTrans->SetLocalPose({{0.0f, kViewHeight, -z}, Quat::Euler(kDeathPitch, 0.0f, 0.0f)});
    Self().Place(target->Position(), {});
    // The scope's effects are undone here because OnStep skips HandleFraming once dead is set.
    mainCamera->fieldOfView = values.normalFOV;
    mainCamera->cullingMask = normalMask;
    scopeImage->SetActive(false);
    crosshair->SetActive(false);
    dead = true;
}

void CameraHandler::TargetCamera(Object& point, float seconds) {
    GameManager::instance->canCheckObstcl = false;
    Time::SetScale(kSlowMotion);
    // Counted down in real time, so the slow motion does not stretch the view.
    t = seconds;
    re = true;
    anotherTarget = point;
    pivot->SetLocalPose({kUp * kViewHeight});
    camTrans->SetLocalPose({kForward * -kTargetDistance, Quat::Euler(kTargetPitch, 0.0f, 0.0f)});
}

void CameraHandler::RunTargetView() {
    // The view also ends early if its target is gone. The exchange on re makes the closing steps
    // run once.
    if (t > 0.0f && anotherTarget) {
        Self().Turn(Quat::Yaw(kTargetTurnRate * Time::RealDelta()));
        Self().SetPosition(Lerp(Self().Position(), anotherTarget->Position(), kTargetFollowRate * Time::RealDelta()));
        t -= Time::RealDelta();
    } else if (std::exchange(re, false)) {
        Start(CheckAgain());
        t = 0.0f;
        Time::SetScale(1.0f);
        // HandleFraming blends only the position of camTrans, so the target view's pitch would
        // stay if it were not cleared here.
        camTrans->SetLocalRotation({});
    }
}

Routine CameraHandler::CheckAgain() {
    // Gives the camera time to come back from the target view before people and vehicles count as
    // obstacles again.
    co_await GameSeconds(kSettleTime);
    GameManager::instance->canCheckObstcl = true;
}

void CameraHandler::SetColor() {
    const bool below = camObst->Position().y < waterLevel;
    // Fog is switched only on crossing the surface, judged by where the camera really is after any
    // pull-in.
    if (std::exchange(isUnderwater, below) != below) Graphics::SetFog(below);
}

}  // namespace Corvid
