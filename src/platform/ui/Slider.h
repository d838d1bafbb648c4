#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Platform {

class Widget;

/// A value within a range, shown as a bar.
class Slider : public Component {
public:
    Ref<Widget> fill;           ///< Optional: anchored at the left of its parent, and stretched as far as the value.
    Ref<Widget> handle;         ///< Optional: anchored at the value, along its parent.
    bool interactable = false;  ///< Follows a finger along the widget on its object. Set it before it wakes.
    Event<float> onChanged;     ///< For every change, also one made by the code.

    float Value() const { return value_; }
    float Min() const { return min_; }
    float Max() const { return max_; }

    /// From 0 at the minimum to 1 at the maximum.
    float Normalized() const { return InverseLerp(min_, max_, value_); }

    /// Each keeps the value within the range.
    void SetValue(float value);
    void SetRange(float min, float max);
    void SetMax(float max) { SetRange(Min(), max); }

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const PointerEvent& pointer) override;
    void Show() const;

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
};

}  // namespace Platform
