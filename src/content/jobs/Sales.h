#pragma once

#include "content/city/City.h"
#include "core/Prelude.h"

namespace Corvid::Content {

/// The garage that buys stolen cars, the parked cars that are worth taking there, and the door of the player's own
/// garage. Returns the place to show on the map.
Object& AddGarages(const City::Scenery& scenery);

/// The police yard, and the patrol cars that it buys back.
void AddPoliceStation(const City::Scenery& scenery);

}  // namespace Corvid::Content
