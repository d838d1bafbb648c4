/*
 * Turns a vehicle's speed, gear and engine revs into two texts and a needle angle.
 */
#include "vehicles/hud/Tachometer.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/hud/GaugeColors.h"

namespace Corvid {
namespace {

constexpr float kRpmPerDegree = 20.0f;
constexpr float kNeedleAtRest = -175.0f;  ///< Degrees clockwise.
constexpr float kNeedleLow = -180.0f;
constexpr float kNeedleHigh = 90.0f;
constexpr float kStandstill = 1.0f;

}  // namespace

void ShowTachometer(const AIVehicle& vehicle, Image& needle, Text& speedText, Text& gearText) {
    speedText.text = std::to_string(TruncateToInt(vehicle.vehicleSpeed));

    // An automatic shows neutral at a speed of 1 or less, whatever its gear; a manual goes by its
    // own flag.
    const bool neutral = vehicle.automaticGear ? vehicle.vehicleSpeed <= kStandstill : vehicle.neutralGear;
    const bool forward = vehicle.currentGear > 0;
    gearText.text = neutral ? "N" : (forward ? std::to_string(vehicle.currentGear) : "R");
    gearText.color = neutral ? kWhite : (forward ? kGaugeGreen : kGaugeRed);

    // 3500 rpm gives 175 - 175 = 0, needle upright; from 5300 rpm it stays at 90.
    const float angle = Clamp(vehicle.motorRPM / kRpmPerDegree + kNeedleAtRest, kNeedleLow, kNeedleHigh);
    needle.Self().SetLocalRotation(Quat::Euler(0.0f, 0.0f, -angle));
}

}  // namespace Corvid
