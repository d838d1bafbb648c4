/*
 * Merges the HUD's values with the movement axes into one reading without limiting the sums, so a
 * caller clamps them itself.
 */
#include "vehicles/PlayerPedals.h"

#include "core/hub/GameManager.h"
#include "core/player/Controls.h"
#include "platform/input/Input.h"

namespace Corvid {

PlayerPedals PlayerPedals::Read() {
    const float back = GameManager::accelBack + Input::Axis(Controls::kVertical);
    // A HUD accelerator in use replaces the axis: accelFwd 1 with the axis at -1 gives 1, not 0.
    return {.accel = GameManager::accelFwd != 0.0f ? GameManager::accelFwd : back,
            .steer = GameManager::steerAmount + Input::Axis(Controls::kHorizontal),
            .brake = GameManager::brake,
            .shift = GameManager::shift};
}

}  // namespace Corvid
