#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Corvid::Soak {

struct Plan {
    std::uint64_t seed = 1;
    float minutes = 30.0f;  ///< Of game time in the city: menus and pauses come on top.
    bool nonsense = false;  ///< Every profile is spoiled before it is played.
    bool trace = false;     ///< Prints each bout and each tap as it happens.
};

struct Outcome {
    std::string doings;                ///< What it got round to, as a table.
    std::optional<std::string> fault;  ///< The first, which ended the run.
    std::uint64_t hash = 0;
};

/// Plays the whole program at random from its splash on, in an engine of its own.
Outcome Run(const Plan& plan);

}  // namespace Corvid::Soak
