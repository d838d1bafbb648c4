#pragma once

#include "content/city/model/Site.h"
#include "content/city/plan/Lot.h"

// What each district fills a lot with. They model in the lot's frame, and no two come out the same.

namespace Corvid::Content::City {

void Tower(Site& site, const Lot& lot);
void TownHouse(Site& site, const Lot& lot);
void Villa(Site& site, const Lot& lot);
void Warehouse(Site& site, const Lot& lot);
void Hotel(Site& site, const Lot& lot);

/// The warehouse itself, where a yard of containers would not do.
void Shed(Site& site, const Lot& lot);

/// A suburban house without its garden. Its front wall is at z = 0.
void Cottage(Site& site, float width, int floors);

/// The ground floors of a downtown building, with shops or a lobby all round.
void Podium(Site& site, const Outline& plan, Color stone);
inline constexpr float kPodiumHeight = 5.2f;

}  // namespace Corvid::Content::City
