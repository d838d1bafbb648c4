#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Base of the on-screen sticks, look pads and buttons, which feed Input's names. A finger belongs to the control that
/// it first touched until it lifts, and a control that is hidden lets go.
class TouchControl : public Component {
public:
    /// Lets go of its finger and puts its names at rest, without raising any event.
    virtual void Release() = 0;
};

}  // namespace Platform
