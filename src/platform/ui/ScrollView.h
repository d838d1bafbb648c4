#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace Platform {

class Widget;

/// Lets drags move a larger widget behind its own, which clips it. The content always covers the view where it can.
/// One that moves along a single axis also follows the mouse wheel.
class ScrollView : public Component {
public:
    Ref<Widget> content;
    bool horizontal = true;
    bool vertical = true;

protected:
    /// Every move that a drag or its momentum makes goes through here.
    virtual void MoveContent(Vec2 position);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void MoveBy(Vec2 pixels);
    void KeepCovered();

    std::optional<int> finger_;
    Vec2 dragged_;   ///< Pixels in this frame.
    Vec2 velocity_;  ///< Pixels a second.
};

}  // namespace Platform
