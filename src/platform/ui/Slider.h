#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Platform {

/// A value within a range, shown as a bar.
class Slider : public Component {
public:
    Event<float> onChanged;  ///< For every change, also one made by the code.

    float Value() const;
    float Min() const;
    float Max() const;

    /// From 0 at the minimum to 1 at the maximum.
    float Normalized() const;

    /// Each keeps the value within the range.
    void SetValue(float value);
    void SetRange(float min, float max);
    void SetMax(float max) { SetRange(Min(), max); }
};

}  // namespace Platform
