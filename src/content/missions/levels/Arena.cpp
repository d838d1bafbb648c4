#include "content/kit/Palette.h"
#include "content/missions/Levels.h"
#include "content/missions/Markers.h"
#include "content/missions/levels/ArenaDressing.h"
#include "content/missions/levels/Prize.h"
#include "content/screens/shop/UpgradeModels.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/Vehicles.h"
#include "core/hub/Layer.h"
#include "missions/arena/ArenaProps.h"
#include "platform/physics/Collider.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/car/CarPhysics.h"

namespace Corvid::Content {
namespace {

constexpr int kFighters = 9;
constexpr Color kOwnPaint = Palette::kAccent;
constexpr Color kRivalPaints[] = {Color::Hex(0xE0483E), Color::Hex(0x8E4FD6), Color::Hex(0x3D8BE0),
                                  Color::Hex(0x4DB86A), Color::Hex(0xE869A8)};

constexpr float kOwnHealth = 2500.0f;

/// Two blows of the player's plough, but a great many of the knocks that rivals give each other.
constexpr float kRivalHealth = 120.0f;
constexpr float kPloughDamage = 60.0f;

// A rival never brakes, so it has to be slow, and turn for its next point early, to keep off the walls.
constexpr float kRivalSpeed = 46.0f;  ///< Km/h.
constexpr float kRivalReach = 15.0f;  ///< Metres.

constexpr float kKitReach = 3.0f;   ///< Metres.
constexpr float kWreckTime = 8.0f;  ///< Seconds.

/// Sends for another car when this one has been wrecked. Each car adds to the clock, so the supply has to end.
class Relief : public MissionProp {
    static constexpr int kUpToScore = 240;

    void OnDestroy() override {
        RepeatMissionManager* director = Director();
        if (director && director->counter < kUpToScore) director->GiveCarToArena();
    }
};

AIVehicle& BuildArenaCar(Object& root, Color paint, float health) {
    AIVehicle& car = BuildCar(root, CarKind::Arena, {.paint = paint});
    car.health = health;
    root.Add<SelfRighting>();
    return car;
}

void BuildOwnCar(Object& root) {
    BuildArenaCar(root, kOwnPaint, kOwnHealth);
    root.Add<Plough>().damage = kPloughDamage;
}

void BuildRival(Object& root, Color paint) {
    AIVehicle& rival = BuildArenaCar(root, paint, kRivalHealth);
    // Wrecks are cleared when the player is far from them, and here he never is.
    rival.destrBody = [wreck = rival.destrBody](Object& burnt) {
        wreck(burnt);
        burnt.DestroyAfter(kWreckTime);
    };
    root.Need<CarPhysics>().tuning.topSpeed = kRivalSpeed;
    rival.nextNodeDistance = kRivalReach;
    root.Add<ArenaCar>();
    root.Add<Relief>();
    AddPointer(root, 2.0f, 1.3f, Palette::kDanger);
}

std::vector<Template> Cars() {
    std::vector<Template> cars{BuildOwnCar};
    for (const Color paint : kRivalPaints) cars.push_back([paint](Object& root) { BuildRival(root, paint); });
    return cars;
}

void BuildRepairKit(Object& root) {
    root.name = "Repair kit";
    const auto model = [](Object& object) { BuildFirstAidCase(object.AddChild("Case", {.scale = kOne * 3.5f})); };
    MakePrize(root, model, kKitReach, Palette::kMoney);
    root.Add<CarHeal>().sound = Clip(Sound::PickupRepair);
}

void BuildProps(Object& root) {
    root.name = "Arena props";
    const auto& arena = City::Places::Get().arena;
    DressArena(root, arena);
    Object& exit = root.AddChild("Way out", arena.exit.pose);
    exit.SetLayer(Layer::kVolumes);
    exit.Add<BoxCollider>({.size = arena.exit.size, .centre = kUp * (arena.exit.size.y * 0.5f), .trigger = true});
    exit.Add<GameOverZone>();
}

}  // namespace

void AddArena(const Backstage& backstage) {
    const auto& arena = City::Places::Get().arena;
    const Terms terms = TermsOf(RepeatMissions::Carmageddon);
    const std::vector<Template> gang = PersonTemplates(Role::Gangster, backstage.scene.aiCatalogue);
    backstage.director.CarHeal = BuildRepairKit;
    backstage.director.missions_Carmageddon.push_back({.props = BuildProps,
                                                       .maxPeople = kFighters,
                                                       .cars = Cars(),
                                                       .drivers = gang,
                                                       .points = Marks(arena.points),
                                                       .startPoints = Marks(arena.starts),
                                                       .people = gang,
                                                       .end_player_pos = terms.player,
                                                       .end_car_pos = terms.car,
                                                       .music = terms.music});
}

}  // namespace Corvid::Content
