#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Platform {

class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;
};

}  // namespace Platform
