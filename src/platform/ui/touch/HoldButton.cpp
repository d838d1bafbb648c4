/*
 * A touch sets the named button to 1 under this control's id, and OnFrame() turns changes in that
 * button's state into looks and events.
 */
#include "platform/ui/touch/HoldButton.h"

#include "platform/input/InputSystem.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Widget.h"

namespace Platform {
namespace {

constexpr Widget::Emphasis kHeld{.scale = 0.92f, .light = 0.3f};

}  // namespace

void HoldButton::Release() {
    TouchControl::Release();
    ShowHeld(false);
}

void HoldButton::OnTouch(Vec2) {
    InputSystem::Get().SetValue(button, Id(), 1.0f);
}

void HoldButton::OnFrame() {
    if (Input::Held(button) == held_) return;
    ShowHeld(!held_);
    // ShowHeld() has already flipped held_, so this picks the event for the new state.
    held_ ? onPress() : onRelease();
}

void HoldButton::OnDisable() {
    // Release() clears held_, so it is read first.
    const bool wasHeld = held_;
    Release();
    if (wasHeld && !Scenes::IsUnloading()) onRelease();
}

void HoldButton::ShowHeld(bool held) {
    held_ = held;
    if (Widget* widget = Self().Get<Widget>()) widget->emphasis = held ? kHeld : Widget::Emphasis{};
}

}  // namespace Platform
