/*
 * Sets up two missions in which the player shoots down from a roof: gangsters on foot for the
 * sniper rifle, and a convoy of cars for the rocket launcher. Both turn the overlook's routes into
 * ways of marks and pair these with templates for what moves along them. The walkers are ordinary
 * gangsters adjusted through Fitted, while the cars are built here, one template for each row of
 * kConvoy. Each record is then appended to the director's list for its mission.
 */
#include "content/missions/Levels.h"
#include "content/missions/Markers.h"
#include "content/missions/levels/Gunmen.h"
#include "content/vehicles/Vehicles.h"
#include "missions/shooting/WaveTargets.h"
#include "population/people/MissionEnemy.h"
#include "vehicles/car/CarPhysics.h"

namespace Corvid::Content {
namespace {

constexpr int kWalkers = 18;
constexpr float kWalkerInterval = 4.0f;  ///< Seconds, and one more.
constexpr float kWalkingPace = 0.3f;
constexpr int kConvoyCars = 14;

/// Heavy with coin, so that a rocket can be aimed at them.
constexpr struct {
    CarKind kind;
    float topSpeed;  ///< Km/h.
} kConvoy[] = {{CarKind::CargoVan, 28.0f}, {CarKind::Van, 34.0f}, {CarKind::Pickup, 40.0f}};
constexpr Color kConvoyPaint = Color::Hex(0xC9303A);

// One way for each route, in the same order; an overlook without routes gives an empty list.
std::vector<Missions::Way> WaysOf(const City::Places::Overlook& overlook) {
    std::vector<Missions::Way> ways;
    for (const City::Route& route : overlook.routes) ways.push_back({.points = Marks(route)});
    return ways;
}

// Runs after the plain gangster template, which must already have added MissionEnemy. The look is
// ignored, so all of them walk at the same pace under the same arrow.
void MakeWalker(Object& root, int /*look*/) {
    root.Need<MissionEnemy>().FOV = false;
    AIMovepoint& walker = root.Add<AIMovepoint>();
    walker.speed = kWalkingPace;
    walker.arrow = AddPointer(root, 2.3f, 2.0f, Palette::kDanger);
}

std::vector<Template> ConvoyCars() {
    std::vector<Template> cars;
    for (const auto& car : kConvoy) {
        // The row is copied into the template, which is called long after this loop has ended.
        cars.emplace_back([car](Object& root) {
            BuildCar(root, car.kind, {.paint = kConvoyPaint});
            // Must follow BuildCar, which adds the CarPhysics whose top speed is replaced here.
            root.Need<CarPhysics>().tuning.topSpeed = car.topSpeed;
            root.Add<CarRPGMove>();
            // Measured from the height of each kind, so that the pointer clears a tall van as well
            // as a low pickup.
            AddPointer(root, HandlingOf(car.kind).size.y + 0.7f, 2.2f, Palette::kDanger);
        });
    }
    return cars;
}

}  // namespace

void AddSniperRoof(const Backstage& backstage) {
    const auto& roof = City::Places::Get().sniperRoof;
    const Terms terms = TermsOf(RepeatMissions::Sniper);
    const std::vector<Template> gang = PersonTemplates(Role::Gangster, backstage.scene.aiCatalogue);
    backstage.director.missions_Sniper.push_back({.sniper_ways = WaysOf(roof),
                                                  .sniper_targets = Fitted(gang, MakeWalker),
                                                  .waves = kWalkers,
                                                  .timeToNext = kWalkerInterval,
                                                  .sniper_player_pos = Mark(roof.spot),
                                                  .sniper_end_player_pos = terms.player,
                                                  .sniper_end_car_pos = terms.car,
                                                  .music = terms.music});
}

// The drivers are the plain gangster templates, without the walkers' arrow and pace, since here
// the cars carry the pointers.
void AddRocketRoof(const Backstage& backstage) {
    const auto& roof = City::Places::Get().rocketRoof;
    const Terms terms = TermsOf(RepeatMissions::RPG);
    backstage.director.missions_RPG.push_back(
        {.rpg_ways = WaysOf(roof),
         .rpg_targets = ConvoyCars(),
         .rpg_drivers = PersonTemplates(Role::Gangster, backstage.scene.aiCatalogue),
         .waves = kConvoyCars,
         .rpg_player_pos = Mark(roof.spot),
         .rpg_end_player_pos = terms.player,
         .rpg_end_car_pos = terms.car,
         .music = terms.music});
}

}  // namespace Corvid::Content
