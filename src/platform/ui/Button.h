#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Platform {

class Widget;

/// Makes the widget on its object clickable. It lightens under the mouse, sinks while pressed and darkens while it is
/// not interactable.
class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;

    Ref<Widget> widget_;
    int fingers_ = 0;
    float depth_ = 0.0f;  ///< 1 when fully pressed.
};

}  // namespace Platform
