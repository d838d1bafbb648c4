#pragma once

#include "frontend/widgets/Pulse.h"

namespace Corvid {

/// A pulsing hint. After its first half second of game time, a click on it hides its parent.
class HelpPanel : public Component {
private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    Routine Wait();

    bool touch = false;  ///< Clicks count.
    Pulse pulse;
};

}  // namespace Corvid
