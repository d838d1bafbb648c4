#pragma once

#include "frontend/widgets/Pulse.h"

namespace Corvid {

/// Draws the eye to a button: it pulses, and a shine crosses it now and then.
class ButtonScale : public Component {
public:
    Ref<Widget> spark;  ///< The shine; optional.
    float speedScale = 0.2f;
    float speedSpark = 150.0f;  ///< Units a second.
    float point = 50.0f;        ///< The shine runs from this far below and left of the middle to as far right of it.
    Vec2 loc{1.0f, 1.0f};       ///< Its direction.

private:
    void OnStart() override;
    void OnFrame() override;
    void RewindSpark();

    Pulse pulse;
    float t = 0.0f;  ///< Seconds since the shine got across.
};

}  // namespace Corvid
