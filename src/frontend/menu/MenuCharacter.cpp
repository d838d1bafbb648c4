/*
 * Moves the menu character through three independent components: one turns him by input, one walks
 * him and one aims his head. In TitleLooking, OnRootMotion smooths the weight that OnAnimatorIK
 * then applies.
 */
#include "frontend/menu/MenuCharacter.h"

#include "core/player/Controls.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"

namespace Corvid {
namespace {

constexpr float kDeadZone = 0.1f;
constexpr float kTurnResponse = 5.0f;  ///< Per second.
constexpr float kLookResponse = 3.0f;
constexpr float kWidestLook = 50.0f;  ///< Degrees.

}  // namespace

void MainMenu::RotatePlayer::OnFrame() {
    const float input = Input::Axis(Controls::kHorizontal);
    const float target = std::abs(input) > kDeadZone ? Clamp(input, -1.0f, 1.0f) : 0.0f;
    // The step is a share of the remaining way: at 0.02 s a frame it is 5 * 0.02 = 0.1, so a tenth
    // of the gap closes.
    mRotate = Lerp(mRotate, target, kTurnResponse * Time::Delta());
    Self().Turn(Quat::Yaw(mRotate * speedRotate));
}

void TitleWalk::OnFrame() {
    const Vec3 here = Self().Position();
    if (vectorWalk) Self().SetPosition(MoveTowards(here, here + direction, speed * Time::Delta()));
    if (t > time) {
        t = 0.0f;
        // The return happens even when vectorWalk is off.
        Self().SetPosition(offset);
    }
    t += Time::Delta();
}

void TitleLooking::OnStart() {
    cam = TheOnly<Camera>()->Self().Position();
    offset = Self().Forward();
}

void TitleLooking::OnRootMotion() {
    // The goal is all or nothing, 1 within 50 degrees and 0 beyond; the smoothing keeps the head
    // from snapping.
    weight = Lerp(weight, Angle(Self().Forward(), offset) < kWidestLook ? 1.0f : 0.0f, kLookResponse * Time::Delta());
}

void TitleLooking::OnAnimatorIK() {
    Self().Need<Animator>().SetLookAt(cam, {.overall = weight, .body = 0.0f, .head = weight});
}

}  // namespace Corvid
