#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"

namespace Corvid::Soak {

/// A restless extra finger. It works its way through every menu, shop, dialogue and offer that comes up, and in play it
/// taps whatever is there at the worst of moments.
class Fidget {
public:
    explicit Fidget(Rng& rng) : rng_(rng) {}

    /// For the end of every frame. Gives the name of the button that it tapped, if it did.
    std::optional<std::string> Act();

private:
    std::optional<std::string> TapButton();
    void Scrawl();

    Rng& rng_;
};

}  // namespace Corvid::Soak
