#pragma once

#include <string>

#include "platform/scene/Event.h"
#include "platform/ui/TouchControl.h"

namespace Platform {

/// Holds a named button for as long as a finger is on it. Its look and its events follow the name, so a key that is
/// bound to that presses it too.
class HoldButton : public TouchControl {
public:
    explicit HoldButton(std::string name) : button(std::move(name)) {}

    std::string button;
    Event<> onPress;
    Event<> onRelease;  ///< Also when it is hidden while held.

    void Release() override;

private:
    void OnTouch(Vec2 point) override;
    void OnFrame() override;
    void OnDisable() override;
    void ShowHeld(bool held);

    bool held_ = false;
};

}  // namespace Platform
