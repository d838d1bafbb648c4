#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Vec2.h"

/// What the game can ask of the program around it.
namespace Platform::Application {

/// Ends the program after this frame.
void Quit();

/// Opens an http or https address in the user's browser. Anything else is refused.
void OpenUrl(std::string_view url);

/// The drawable size in pixels. Screen points count from its bottom left corner.
Vec2 ScreenSize();

/// Something that the player should be told once, such as that progress is not being saved.
void PostNotice(std::string text);
std::optional<std::string> TakeNotice();

}  // namespace Platform::Application
