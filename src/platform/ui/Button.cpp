/*
 * Turns pointer events into clicks and into the look of the widget. Presses and releases keep a
 * count of fingers, from which `OnLateFrame` works out `depth_` and then the widget's scale and
 * light.
 */
#include "platform/ui/Button.h"

#include "platform/time/Time.h"
#include "platform/ui/UiSystem.h"

namespace Platform {
namespace {

constexpr float kRiseTime = 0.12f;  ///< Seconds.
constexpr float kPressedScale = 0.95f;
constexpr float kPressedLight = -0.15f;
constexpr float kHoverLight = 0.1f;
constexpr Widget::Emphasis kRefused{.light = -0.45f};

}  // namespace

void Button::OnEnable() {
    widget_ = Self().Need<Widget>();
    widget_->touchable = true;
}

void Button::OnDisable() {
    fingers_ = 0;
    depth_ = 0.0f;
    if (widget_) widget_->emphasis = {};
}

void Button::OnLateFrame() {
    // A press sinks the button at once, and a release lets it rise over `kRiseTime`: a frame of
    // 0.03 s takes off a quarter. Real time keeps this going while the game is paused.
    depth_ = fingers_ > 0 ? 1.0f : MoveTowards(depth_, 0.0f, Time::RealDelta() / kRiseTime);
    const float restingLight = UiSystem::Get().IsHovered(Self()) ? kHoverLight : 0.0f;
    const Widget::Emphasis look{Lerp(1.0f, kPressedScale, depth_), Lerp(restingLight, kPressedLight, depth_)};
    widget_->emphasis = interactable ? look : kRefused;
}

void Button::OnPointerDown(const PointerEvent&) {
    ++fingers_;
}

void Button::OnPointerUp(const PointerEvent&) {
    // `OnDisable` may have zeroed the count while a finger was still down, so its release must not
    // take it below 0.
    fingers_ = std::max(fingers_ - 1, 0);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!interactable) return;
    // A tap that starts and ends between two frames leaves no finger to see, so the click itself
    // sinks the button.
    depth_ = 1.0f;
    onClick();
}

}  // namespace Platform
