#pragma once

#include "content/city/City.h"

namespace Corvid::Content::City {

/// The pool tags of the effects that street furniture plays when it breaks.
inline constexpr const char* kHydrantEffect = "Hydrant";
inline constexpr const char* kLitterEffect = "Litter";
inline constexpr const char* kSplinterEffect = "Box";

/// Makes the scenery part of the game: things break, trees fall, the wheel turns, aircraft pass, the sea is wet and
/// the world has a border. The scene must have a player, and pools for the effects above.
void Enliven(const Scenery& scenery);

}  // namespace Corvid::Content::City
