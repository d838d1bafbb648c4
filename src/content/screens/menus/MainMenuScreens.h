#pragma once

#include "frontend/menu/MenuManager.h"

namespace Corvid::Content {

/// Adds the main menu with its shop, settings and prompts, and fills the manager's fields for them. Its catalogue must
/// be set.
void AddMainMenuScreens(MainMenu::MenuManager& menu);

}  // namespace Corvid::Content
