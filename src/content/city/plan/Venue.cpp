#include "content/city/plan/Venue.h"

namespace Corvid::Content::City {
namespace {

struct Claim {
    Venue venue;
    Vec2 near;  ///< The middle of its front, roughly.
    float width;
    float depth;
};

constexpr Claim kClaims[] = {
    {Venue::Plaza, {131, -79}, 77, 67},           {Venue::CorvidTower, {131, 13}, 36, 33},
    {Venue::SniperRoof, {131, -101}, 30, 26},     {Venue::PoliceStation, {229, 13}, 77, 42},
    {Venue::Helipad, {250.5f, -101}, 34, 34},     {Venue::CarPark, {248.5f, -257}, 38, 32},
    {Venue::ClockSquare, {-217, -45.5f}, 70, 46}, {Venue::NightClub, {-340, -103}, 30, 36},
    {Venue::ShootingRange, {-250, 11}, 20, 42},   {Venue::Church, {-335, -265}, 34, 46},
    {Venue::Market, {-80, -79}, 44, 34},          {Venue::Home, {-240, 101}, 40, 30},
    {Venue::FillingStation, {-215, 190}, 40, 28}, {Venue::WaterTower, {-335, 290}, 24, 26},
    {Venue::SaleGarage, {293, -45}, 26, 30},      {Venue::TheftGarage, {364, -205}, 26, 30},
    {Venue::HarbourLot, {364, 40}, 32, 30},       {Venue::BeachLot, {30, -359}, 32, 30},
    {Venue::SuburbLot, {-30, 380}, 32, 30},       {Venue::TrailerDepot, {386, -135}, 28, 73},
    {Venue::EastYard, {386, 30}, 28, 73},         {Venue::NorthYard, {340, 101}, 28, 67},
    {Venue::BeachYard, {229, -359}, 28, 77},      {Venue::GangGround, {375, -283}, 100, 84},
    {Venue::TankFarm, {415, 101}, 64, 60},        {Venue::Docks, {482, -95}, 280, 92},
    {Venue::Pier, {30, -462}, 14, 150},           {Venue::Marina, {290, -474}, 90, 60},
    {Venue::Park, {67, 276}, 160, 158},           {Venue::Stadium, {180, 193}, 170, 160},
    {Venue::Fort, {180, 380}, 130, 100},          {Venue::ArmyBase, {293, 305}, 200, 160},
};
static_assert(std::size(kClaims) == kVenueCount);

struct Grant {
    Lot lot;
    const Block* block;
};

const Grant& GrantOf(Venue venue) {
    static const std::vector<Grant> grants = [] {
        const StreetMap& map = StreetMap::Get();
        std::vector<Grant> result(kVenueCount);
        for (const Claim& claim : kClaims) {
            result[static_cast<int>(claim.venue)] = {{map.Frontage(claim.near), claim.width, claim.depth},
                                                     &map.BlockNear(claim.near)};
        }
        return result;
    }();
    return grants[static_cast<int>(venue)];
}

}  // namespace

const Lot& LotOf(Venue venue) {
    return GrantOf(venue).lot;
}

std::vector<Venue> VenuesOf(const Block& block) {
    std::vector<Venue> venues;
    for (const Claim& claim : kClaims) {
        if (GrantOf(claim.venue).block == &block) venues.push_back(claim.venue);
    }
    return venues;
}

}  // namespace Corvid::Content::City
