#pragma once

#include <string>

namespace Corvid {

/// The form of every mission and job timer: 65 seconds read "1:05".
std::string ClockText(float seconds);

}  // namespace Corvid
