/*
 * Fills the bar with the share of health left, clamped to 0 to 1: red up to 0.2, yellow below 0.5,
 * green from there.
 */
#include "vehicles/hud/CarHP.h"

#include "platform/ui/Image.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/hud/GaugeColors.h"

namespace Corvid {
namespace {

constexpr float kDamagedBelow = 0.5f;
constexpr float kCriticalFrom = 0.2f;

}  // namespace

void CarHP::OnFrame() {
    if (!car) return;
    const float fill = Clamp01(car->mHealth / car->health);
    hp->fillAmount = fill;
    hp->color = fill <= kCriticalFrom ? kGaugeRed : (fill < kDamagedBelow ? kGaugeYellow : kGaugeGreen);
}

}  // namespace Corvid
