/*
 * Keeps a value within a range and mirrors it in the anchors of two optional widgets; presses,
 * drags and code all change it through SetValue.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Widget.h"

namespace Platform {

void Slider::SetValue(float value) {
    const float before = std::exchange(value_, Clamp(value, min_, max_));
    Show();
    // Compared after clamping, so a drag further past an end raises no event.
    if (value_ != before) onChanged(value_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::OnEnable() {
    if (interactable) Self().Need<Widget>().touchable = true;
    Show();
}

void Slider::OnPointerDrag(const PointerEvent& pointer) {
    if (!interactable) return;
    // The handle's anchors are shares of its parent, so that parent is the track.
    const WidgetFrame track = (handle ? *handle->ParentWidget() : Self().Need<Widget>()).Frame();
    SetValue(Lerp(min_, max_, InverseLerp(track.rect.min.x, track.rect.max.x, track.ToLocal(pointer.position).x)));
}

void Slider::Show() const {
    if (fill) fill->anchorMax.x = Normalized();
    if (handle) handle->anchorMin.x = handle->anchorMax.x = Normalized();
}

}  // namespace Platform
