#pragma once

#include <string>

#include "platform/ui/TouchControl.h"

namespace Platform {

/// Feeds two axes with the motion of a finger. Beside a HoldButton on one object it makes a fire stick, which looks
/// about while it is held.
class LookPad : public TouchControl {
public:
    std::string xAxis;
    std::string yAxis;
    float perUnit = 1.0f;

private:
    void OnSlide(Vec2 point, Vec2 move) override;
};

}  // namespace Platform
