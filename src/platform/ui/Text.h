#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Platform {

/// Sets UTF-8 text in the Widget on its object.
class Text : public Component {
public:
    std::string text;
    Color color;
};

}  // namespace Platform
