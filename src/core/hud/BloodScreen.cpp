/*
 * Shows the overlay in full and fades it out over several frames.
 */
#include "core/hud/BloodScreen.h"

#include "platform/ui/Widget.h"

namespace Corvid {
namespace {

constexpr float kFadePerSecond = 3.0f;
constexpr float kFaintest = 0.1f;

}  // namespace

Routine BloodScreen::BloodIE() {
    if (!gridBlood) co_return;
    gridBlood->alpha = 1.0f;
    // From 1 at 3 per second, the alpha falls below 0.1 after about 0.3 s.
    while (gridBlood->alpha >= kFaintest) {
        gridBlood->alpha -= kFadePerSecond * Time::Delta();
        co_await NextFrame();
    }
    // The last step can end below zero, so the alpha is set to exactly 0.
    gridBlood->alpha = 0.0f;
}

}  // namespace Corvid
