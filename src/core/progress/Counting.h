#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Corvid {

/// A count such as money or rounds after a change: it stops at 0 and at the largest int.
constexpr int AddToCount(int count, std::int64_t change) {
    return static_cast<int>(std::clamp<std::int64_t>(count + change, 0, std::numeric_limits<int>::max()));
}

/// The next figure of a counter that rolls towards `goal` in powers of ten, `largestStep` at most.
constexpr int RollTowards(int shown, int goal, int largestStep) {
    const std::int64_t gap = std::int64_t{goal} - shown;
    int step = largestStep;
    while (step > 1 && (gap < 0 ? -gap : gap) <= 2 * step) step /= 10;
    return gap == 0 ? shown : shown + (gap < 0 ? -step : step);
}

}  // namespace Corvid
