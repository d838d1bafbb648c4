#pragma once

namespace Corvid {

/// The helicopter's buttons.
enum class PressedKeyCode {
    SpeedUpPressed,
    SpeedDownPressed,
    ForwardPressed,
    BackPressed,
    LeftPressed,
    RightPressed,
    TurnLeftPressed,
    TurnRightPressed,
};

}  // namespace Corvid
