/*
 * Puts itself on UiSystem's list while enabled, and makes its widget touchable, since RunShortcuts
 * looks for shortcuts only among touch targets.
 */
#include "platform/ui/Shortcut.h"

#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

namespace Platform {

bool Shortcut::IsPressed() const {
    return std::ranges::any_of(keys, Input::Pressed);
}

void Shortcut::OnEnable() {
    Self().Need<Widget>().touchable = true;
    UiSystem::Get().shortcuts.Add(*this);
}

void Shortcut::OnDisable() {
    UiSystem::Get().shortcuts.Remove(*this);
}

}  // namespace Platform
