#pragma once

#include "platform/math/Rng.h"

namespace Corvid::Soak {

/// Writes the profile of a player who is anywhere between his first minute and the end of the story.
void WriteRandomProfile(Platform::Rng& rng);

/// Puts absurd values, or values of the wrong type, into most of the keys that the game reads or has written.
void SpoilProfile(Platform::Rng& rng);

}  // namespace Corvid::Soak
