#pragma once

namespace Corvid {

/// What the player asks of a car or bike, from the HUD's controls and the movement axes together.
struct PlayerPedals {
    float accel = 0.0f;  ///< Above 0 forwards; below it, brake and reverse.
    float steer = 0.0f;  ///< To the right.
    bool brake = false;  ///< The handbrake.
    bool shift = false;  ///< The boost.

    static PlayerPedals Read();
};

}  // namespace Corvid
