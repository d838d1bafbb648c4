#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace Platform {

/// Base of the on-screen sticks, look pads and buttons, which feed Input's names. A finger belongs to the control that
/// it first touched until it lifts, and a control that is hidden lets go.
class TouchControl : public Component {
public:
    /// Lets go of its finger and puts its names at rest, without raising any event.
    virtual void Release();

protected:
    /// For its own finger only. Points and moves are in the units of the widget on its object.
    virtual void OnTouch(Vec2 /*point*/) {}
    virtual void OnSlide(Vec2 /*point*/, Vec2 /*move*/) {}
    virtual void OnLift() {}

    void OnDisable() override { Release(); }

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void LetGo();

    std::optional<int> finger_;
};

}  // namespace Platform
