#pragma once

#include <string>
#include <vector>

namespace Corvid::Soak {

/// Watches the number of objects and the heap. Both swell in a fight and settle after it, and pools fill up early on,
/// so it compares the low-water marks of the thirds of a run.
class Growth {
public:
    /// For every frame in the city.
    void Look();

    /// Throws a Fault when either has risen from each third to the next.
    void Check() const;

    std::string Summary() const;

private:
    std::vector<float> objects_;
    std::vector<float> megabytes_;
    float sinceSample_ = 0.0f;  ///< Seconds of game time.
};

}  // namespace Corvid::Soak
