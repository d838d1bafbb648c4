#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Platform {

/// One choice from a list that unfolds.
class Dropdown : public Component {
public:
    std::vector<std::string> options;
    Event<int> onChanged;  ///< For every change, also one made by the code.

    int Value() const;
    void SetValue(int index);
};

}  // namespace Platform
