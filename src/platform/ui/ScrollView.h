#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class Widget;

/// Lets drags move a larger widget behind its own, which clips it. The content always covers the view where it can.
class ScrollView : public Component {
public:
    Ref<Widget> content;
    bool horizontal = true;
    bool vertical = true;

protected:
    /// Every move that a drag or its momentum makes goes through here.
    virtual void MoveContent(Vec2 position);
};

}  // namespace Platform
