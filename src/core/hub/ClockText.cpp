/*
 * Formats a time in seconds as minutes and seconds.
 */
#include "core/hub/ClockText.h"

#include <fmt/core.h>

#include "platform/math/Scalar.h"

namespace Corvid {

std::string ClockText(float seconds) {
    // Fractions are cut, so 59.9 reads "0:59". Negative times read "0:00".
    const int whole = std::max(Platform::TruncateToInt(seconds), 0);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace Corvid
