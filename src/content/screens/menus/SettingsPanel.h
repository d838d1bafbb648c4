#pragma once

#include "content/screens/theme/Theme.h"

namespace Corvid {
struct SettingsWidgets;
}

namespace Corvid::Content {

struct SettingsPanel {
    Theme::Modal modal;
    Platform::Object& footer;  ///< Room for a row of buttons.
};

/// Fills the fields of `widgets`, and binds nothing.
SettingsPanel AddSettingsPanel(Platform::Object& screen, SettingsWidgets& widgets);

}  // namespace Corvid::Content
