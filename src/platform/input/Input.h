#pragma once

#include <span>
#include <string_view>

#include "platform/math/Vec2.h"

namespace Platform {

/// A finger, or the mouse while its left button is down.
struct Touch {
    int id = 0;
    Vec2 position;  ///< Screen pixels.
};

/// Named axes and buttons. The game cannot tell a finger from a key: on-screen controls and key bindings feed the same
/// names. A name that nothing feeds reads as at rest.
namespace Input {

/// A stick's deflection from -1 to 1, or the motion of a look pad or the mouse. Motion is handed out once: a frame
/// reads what came since the last frame, and a step what came since the last step.
float Axis(std::string_view name);

bool Held(std::string_view name);

/// In the one frame in which it went down, or up.
bool Pressed(std::string_view name);
bool Released(std::string_view name);

/// In order of arrival.
std::span<const Touch> Touches();
Vec2 MousePosition();

/// Whether the player uses a touch screen, as opposed to keys and a mouse.
bool IsTouchMode();

// The keys and the mouse themselves are there under fixed names too: a key or mouse button under its lower-case name
// ("w", "left shift", "page up", "tab", "mouse left", "mouse right"), and these three axes.
inline constexpr std::string_view kMouseX = "Mouse X";
inline constexpr std::string_view kMouseY = "Mouse Y";
inline constexpr std::string_view kMouseWheel = "Mouse ScrollWheel";

}  // namespace Input
}  // namespace Platform
