#pragma once

#include "content/city/model/Fittings.h"
#include "content/city/model/Signs.h"
#include "content/city/plan/Venue.h"
#include "content/city/venues/Dimensions.h"

namespace Corvid::Content::City {

void ModelVenue(Site& site, Venue venue);
void ModelLighthouse(Site& site);

Vec3 LighthouseLamp();
MeshData LighthouseBeams();

/// It turns about its z axis.
MeshData BigWheel();

/// The walls and the roof round a room, with its doorway if it has one. Returns their plan.
Outline Shell(Site& site, const Hall& hall, Color wall, const Rect& picture);

/// The whole of a lot, in its own frame.
Outline Extent(const Lot& lot);

void Fountain(Site& site, Vec3 at, float radius);

/// Each models in the frame of its lot.
namespace Models {

using Model = void(Site& site, const Lot& lot);

Model Plaza, CorvidTower, SniperRoof, PoliceStation, Helipad, CarPark;
Model ClockSquare, Church, Market, NightClub, ShootingRange;
Model Home, FillingStation, WaterTower;
Model SaleGarage, TheftGarage, GuardedLot, TrailerYard, GangGround, TankFarm, Docks;
Model Pier, Marina;
Model Park, Stadium, Fort, ArmyBase;

}  // namespace Models
}  // namespace Corvid::Content::City
