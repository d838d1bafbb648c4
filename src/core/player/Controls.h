#pragma once

namespace Corvid::Controls {

// The named axes and buttons of the player on foot.
inline constexpr const char* kHorizontal = "Horizontal";
inline constexpr const char* kVertical = "Vertical";
inline constexpr const char* kLookX = "CNMouseX";
inline constexpr const char* kLookY = "CNMouseY";
inline constexpr const char* kZoom = "Zoom";
inline constexpr const char* kFire = "Fire";
inline constexpr const char* kCrouch = "Crouch";
inline constexpr const char* kRun = "Run";
inline constexpr const char* kReload = "Reload";

}  // namespace Corvid::Controls
