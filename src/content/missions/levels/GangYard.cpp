#include "content/missions/Levels.h"
#include "content/missions/levels/Gunmen.h"
#include "content/vehicles/Vehicles.h"

namespace Corvid::Content {
namespace {

constexpr int kWaves = 12;
constexpr Color kCarPaints[] = {Color::Hex(0xC9303A), Color::Hex(0x23252D), Color::Hex(0x7A1F2B)};

}  // namespace

void AddGangYard(const Backstage& backstage) {
    const auto& yard = City::Places::Get().gangGround;
    const Terms terms = TermsOf(RepeatMissions::KillingBandits);
    Missions::KillingBandits record{.bands_drivers = Bandits(backstage),
                                    .waves = kWaves,
                                    .bands_player_pos = Mark(yard.player),
                                    .bands_end_player_pos = terms.player,
                                    .bands_end_car_pos = terms.car,
                                    .money = terms.money,
                                    .music = terms.music};
    for (const auto& way : yard.ways) record.bands_ways.push_back({Marks(way.drive), Marks(way.onFoot)});
    for (const Color paint : kCarPaints) record.bands_cars.push_back(CarTemplate(CarKind::Gang, {.paint = paint}));
    backstage.director.missions_Bands.push_back(std::move(record));
}

}  // namespace Corvid::Content
