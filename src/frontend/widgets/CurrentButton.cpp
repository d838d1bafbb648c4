/*
 * Passes a chosen button on to the game's manager when there is one, and otherwise to the main
 * menu's.
 */
#include "frontend/widgets/CurrentButton.h"

#include "core/hub/GameManager.h"
#include "frontend/menu/MenuManager.h"

namespace Corvid {

void CurrentButton::Mark(bool tips, Object& button) {
    if (GameManager::instance) {
        GameManager::instance->CurrentIcon(tips, button);
    } else {
        MainMenu::MenuManager::inst->CurrentIcon(tips, button);
    }
}

}  // namespace Corvid
