/*
 * Ties a control to the first finger that presses it, and hands that finger's moves to the
 * subclass hooks until LetGo frees it, on a lift or on Release.
 */
#include "platform/ui/TouchControl.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/Widget.h"

namespace Platform {

void TouchControl::Release() {
    LetGo();
}

void TouchControl::LetGo() {
    finger_.reset();
    InputSystem::Get().Withdraw(Id());
    OnLift();
}

void TouchControl::OnEnable() {
    Self().Need<Widget>().touchable = true;
}

void TouchControl::OnPointerDown(const PointerEvent& pointer) {
    if (finger_) return;
    finger_ = pointer.id;
    OnTouch(Self().Need<Widget>().ToLocal(pointer.position));
}

void TouchControl::OnPointerDrag(const PointerEvent& pointer) {
    // An empty finger_ differs from every id, so this also drops drags while nothing is held.
    if (finger_ != pointer.id) return;
    const WidgetFrame frame = Self().Need<Widget>().Frame();
    const Vec2 point = frame.ToLocal(pointer.position);
    // Both points go through the same frame, so a widget that moved since the last event adds
    // nothing to the slide.
    OnSlide(point, point - frame.ToLocal(pointer.position - pointer.delta));
}

void TouchControl::OnPointerUp(const PointerEvent& pointer) {
    if (finger_ == pointer.id) LetGo();
}

}  // namespace Platform
