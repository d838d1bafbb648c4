#include "content/missions/Levels.h"
#include "content/missions/Markers.h"
#include "content/vehicles/Vehicles.h"
#include "vehicles/craft/Tank.h"

namespace Corvid::Content {
namespace {

/// Thirty-six hits, of which a gunner who never misses takes about ten.
constexpr float kOwnHealth = 18000.0f;

/// One of the field's places for an enemy, and the metres that it sees from there.
struct Post {
    int place;
    float vision;
};

// The flanks see less far than the middle, so that they can be taken one at a time.
const std::vector<Post> kLayouts[] = {{{3, 60}, {4, 60}, {5, 70}, {1, 60}, {2, 55}},
                                      {{3, 70}, {0, 60}, {2, 75}, {1, 60}, {4, 55}},
                                      {{4, 70}, {5, 75}, {0, 55}, {1, 65}, {3, 55}}};

void BuildEnemy(Object& root) {
    BuildTank(root, Fraction::Enemy);
    // High enough to show over the field's cover.
    AddPointer(root, 6.0f, 2.2f, Palette::kDanger);
}

}  // namespace

void AddTankBattle(const Backstage& backstage) {
    const auto& field = City::Places::Get().tankField;
    const Terms terms = TermsOf(RepeatMissions::Tanks);
    Missions::TankVsTanks record{.tank = [](Object& root) { BuildTank(root, Fraction::Friend).health = kOwnHealth; },
                                 .enemyTank = BuildEnemy,
                                 .end_player_pos = terms.player,
                                 .end_car_pos = terms.car,
                                 .money = terms.money,
                                 .music = terms.music};
    const Refs<Object> places = Marks(field.enemies);
    Object& start = Mark(field.player);
    for (const auto& posts : kLayouts) {
        Missions::TanksPos& layout = record.tanks_pos.emplace_back(start);
        for (const Post post : posts) layout.enemyTanks.push_back({places.at(post.place), post.vision});
    }
    backstage.director.missions_Tanks.push_back(std::move(record));
}

}  // namespace Corvid::Content
