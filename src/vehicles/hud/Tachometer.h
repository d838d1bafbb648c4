#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Shows the speed, gear and engine speed that `vehicle` reports.
void ShowTachometer(const AIVehicle& vehicle, Image& needle, Text& speedText, Text& gearText);

}  // namespace Corvid
