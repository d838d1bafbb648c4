#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

class InputSystem;

/// Feeds named axes and buttons from keys and the mouse for as long as it is live, so each HUD carries its own. The
/// mouse counts only while the pointer is captured.
class KeyBindings : public Component {
public:
    struct ButtonKey {
        std::string button;
        std::string key;
    };

    struct AxisKeys {
        std::string axis;
        std::string negative;
        std::string positive;
    };

    struct MouseMotion {
        std::string xAxis;
        std::string yAxis;
        float perPixel = 1.0f;
    };

    std::vector<ButtonKey> buttons;
    std::vector<AxisKeys> axes;
    std::vector<MouseMotion> motions;

private:
    friend class InputSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Feed(InputSystem& input, Vec2 mouseMotion) const;
};

/// While live, asks for the mouse pointer to be hidden and held, or to be left free. One that wants it free wins.
class PointerClaim : public Component {
public:
    enum class Kind { Capture, Free };

    explicit PointerClaim(Kind claimed) : kind(claimed) {}

    const Kind kind;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
