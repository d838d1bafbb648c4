/*
 * Registers the yard battle with the director as one record: its supplies, the gunmen who drive,
 * the cars they come in, and the ways they take. Positions come from the city's gang ground, and
 * rewards and end points from the mission's terms. Nothing is spawned here; cars and supplies are
 * handed over as templates.
 */
#include "content/missions/Levels.h"
#include "content/missions/levels/Gunmen.h"
#include "content/missions/levels/Supplies.h"
#include "content/vehicles/Vehicles.h"
#include "core/weapons/Weapon.h"

namespace Corvid::Content {
namespace {

constexpr int kWaves = 10;
constexpr Color kCarPaints[] = {Color::Hex(0xC9303A), Color::Hex(0x23252D), Color::Hex(0x7A1F2B)};

/// Behind the crates where the player starts.
const std::vector<Supply> kSupplies = {{Items::health, {-6, 18}},
                                       {Items::health, {15, 25}},
                                       {Items::armor, {6, 17}},
                                       {Items::armor, {-14, 23}},
                                       {Items::ammo, {-1.5f, 25}, WeaponId::kApc9},
                                       {Items::ammo, {1.5f, 25}, WeaponId::kApc9}};

}  // namespace

void AddGangYard(const Backstage& backstage) {
    const auto& yard = City::Places::Get().gangGround;
    const Terms terms = TermsOf(RepeatMissions::KillingBandits);
    Missions::KillingBandits record{.props = SuppliesAt(backstage, yard.area.pose, kSupplies),
                                    .bands_drivers = Bandits(backstage),
                                    .waves = kWaves,
                                    .bands_player_pos = Mark(yard.player),
                                    .bands_end_player_pos = terms.player,
                                    .bands_end_car_pos = terms.car,
                                    .money = terms.money,
                                    .music = terms.music};
    // The braces fill each entry by position, the drive first and the walk second, so the order
    // matters.
    for (const auto& way : yard.ways) record.bands_ways.push_back({Marks(way.drive), Marks(way.onFoot)});
    // One template for each paint; the number of paints need not match the number of ways.
    for (const Color paint : kCarPaints) record.bands_cars.push_back(CarTemplate(CarKind::Gang, {.paint = paint}));
    // Moving empties the local record, so the lists must be filled before this.
    backstage.director.missions_Bands.push_back(std::move(record));
}

}  // namespace Corvid::Content
