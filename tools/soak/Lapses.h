#pragma once

#include <span>

namespace Corvid::Soak {

/// A state that the game may pass through, but not stay in.
struct Lapse {
    enum class Counted { InGameTime, InRealTime };

    const char* what;
    bool (*holds)();  ///< Asked only in the city.
    float seconds;
    Counted counted = Counted::InGameTime;
};

std::span<const Lapse> Lapses();

}  // namespace Corvid::Soak
