#pragma once

#include "content/city/plan/Lot.h"

namespace Corvid::Content::City {

/// The lots that are set aside for something of their own.
enum class Venue {
    Plaza,
    CorvidTower,
    SniperRoof,
    PoliceStation,
    Helipad,
    CarPark,
    ClockSquare,
    NightClub,
    ShootingRange,
    Church,
    Market,
    Home,
    FillingStation,
    WaterTower,
    SaleGarage,
    TheftGarage,
    HarbourLot,
    BeachLot,
    SuburbLot,
    TrailerDepot,
    NorthYard,
    EastYard,
    BeachYard,
    GangGround,
    TankFarm,
    Docks,
    Pier,
    Marina,
    Park,
    Stadium,
    Fort,
    ArmyBase,
};

inline constexpr int kVenueCount = static_cast<int>(Venue::ArmyBase) + 1;

const Lot& LotOf(Venue venue);

/// A spot on a venue's lot, in the world. `local` counts from the middle of its front, at ground level.
inline Pose SpotIn(Venue venue, Vec3 local, float yaw = 0.0f) {
    return LotOf(venue).frame * At(local, yaw);
}

/// Those that stand in a block.
std::vector<Venue> VenuesOf(const Block& block);

}  // namespace Corvid::Content::City
