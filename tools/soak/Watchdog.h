#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvid::Soak {

/// Something that must never happen has.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The first error logged since the last call. Stale handles that the frame loop caught are among them.
std::optional<std::string> TakeLoggedError();

/// Checks the invariants of the running program.
class Watchdog {
public:
    Watchdog();

    /// For the end of every frame. Throws a Fault.
    void Look();

private:
    void CheckLapses();

    std::vector<float> lasted_;  ///< Seconds, for each state that may only be passed through.
    float gameSeconds_ = 0.0f;   ///< Since the last thorough look.
    float realSeconds_ = 0.0f;
};

}  // namespace Corvid::Soak
