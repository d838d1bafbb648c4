#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

/// Lets keys click the widget on its object. Of the widgets that share a key, the front one that a finger could reach
/// gets the click, so that Esc and Enter act on the front panel and never through it.
class Shortcut : public Component {
public:
    explicit Shortcut(std::vector<std::string> keyNames) : keys(std::move(keyNames)) {}

    std::vector<std::string> keys;  ///< As Input names them.

    bool IsPressed() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
