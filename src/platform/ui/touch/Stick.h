#pragma once

#include <optional>
#include <string>

#include "platform/ui/TouchControl.h"

namespace Platform {

class Widget;

/// Feeds two axes with how far a finger has moved from where it landed, anywhere in the widget on its object.
class Stick : public TouchControl {
public:
    std::string xAxis;
    std::string yAxis;     ///< Without one it goes sideways only.
    float radius = 70.0f;  ///< Units to full deflection.
    Ref<Widget> base;      ///< Optional: comes to where the finger lands, and goes home when it lifts.
    Ref<Widget> knob;      ///< Optional: a child of the base.

private:
    void OnTouch(Vec2 point) override;
    void OnSlide(Vec2 point, Vec2 move) override;
    void OnLift() override;

    Vec2 centre_;
    std::optional<Vec2> home_;
};

}  // namespace Platform
