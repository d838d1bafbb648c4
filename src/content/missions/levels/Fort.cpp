#include "content/missions/Levels.h"
#include "content/missions/Markers.h"
#include "content/missions/levels/Gunship.h"
#include "content/pickups/Pickups.h"
#include "core/hub/Layer.h"
#include "core/weapons/Weapon.h"
#include "missions/battles/BorderManager.h"
#include "platform/physics/Collider.h"

namespace Corvid::Content {
namespace {

using Side = HeliBattleBorder::Side;

constexpr float kLoneHealth = 3000.0f;
constexpr float kPairHealth = 2200.0f;
constexpr float kSecondIsLate = 35.0f;  ///< Seconds.
constexpr float kBorderThickness = 4.0f;
constexpr int kFirstAid = 50;
constexpr int kVest = 50;

// In the fort's frame, where the player starts looking along -z. Each gunship comes in from afar, and then keeps to an
// arc of its own, within a rifle's reach and low enough to aim at.
const City::Route kFirstFlight = {{-40, 60, -170}, {-20, 45, -110}, {10, 28, -70}, {0, 19, -36}, {0, 17, -40},
                                  {-30, 16, -22},  {30, 16, -22},   {-42, 15, 4},  {42, 15, 4}};
const City::Route kSecondFlight = {{190, 60, 110}, {130, 45, 70},  {80, 32, 30},  {42, 24, -8},
                                   {36, 23, -16},  {-36, 23, -16}, {16, 24, -40}, {-16, 24, -40}};

const City::Area& Ground() {
    return City::Places::Get().gunshipGround.area;
}

Refs<Object> FlightPoints(City::Route flight) {
    for (Vec3& point : flight) point = Ground().pose.ToOuter(point);
    return Marks(flight);
}

void AddBorder(Object& root, Side side, Vec3 outwards) {
    const Vec3 size = Ground().size;
    Object& border = root.AddChild("Border", At(Scale(outwards, size * 0.5f) + outwards * (0.5f * kBorderThickness)));
    const Vec3 wall = outwards.x != 0.0f ? Vec3{kBorderThickness, size.y, size.z + 2.0f * kBorderThickness}
                                         : Vec3{size.x + 2.0f * kBorderThickness, size.y, kBorderThickness};
    border.SetLayer(Layer::kPickups);
    border.Add<BoxCollider>({.size = wall, .trigger = true});
    border.Add<HeliBattleBorder>().side = side;
}

/// The shop is shut during a mission, so the rounds to finish it lie about.
void AddSupplies(Object& root, const std::vector<WeaponPtr>& weapons) {
    const auto lay = [&](const Template& pickup, Vec3 position) {
        for (const float side : {-1.0f, 1.0f})
            InstantiateUnder(pickup, root).SetLocalPosition(Scale(position, {side, 1.0f, 1.0f}));
    };
    const auto rounds = [&](int id) { return AmmoTemplate(*std::ranges::find(weapons, id, &Weapon::id)); };
    for (const float x : {13.0f, 15.0f, 17.0f}) lay(rounds(WeaponId::kAk47), {x, 0.0f, 3.0f});
    for (const float x : {2.0f, 4.0f}) lay(rounds(WeaponId::kM16), {x, 0.0f, 9.0f});
    lay(PickupTemplate(Items::health, kFirstAid), {17.0f, 0.0f, 11.0f});
    lay(PickupTemplate(Items::armor, kVest), {22.0f, 0.0f, -3.0f});
}

void BuildBattleground(Object& root, const std::vector<WeaponPtr>& weapons) {
    root.name = "Battleground";
    root.SetLocalPose(Ground().pose);
    root.Add<BorderManager>();
    AddBorder(root, Side::xLeft, -kRight);
    AddBorder(root, Side::xRight, kRight);
    AddBorder(root, Side::zDown, -kForward);
    AddBorder(root, Side::zUp, kForward);
    AddBoundary(root, {Ground().size.x, Ground().size.z});
    AddSupplies(root, weapons);
}

}  // namespace

void AddGunshipBattles(const Backstage& backstage) {
    Object& start = Mark(City::Places::Get().gunshipGround.player);
    const Refs<Object> first = FlightPoints(kFirstFlight);
    const Template props = [weapons = backstage.scene.playerCatalogue->all_weapons](Object& root) {
        BuildBattleground(root, weapons);
    };
    const Terms one = TermsOf(RepeatMissions::BattleHelic);
    backstage.director.missions_BattleHelic.push_back({.helic = GunshipTemplate(kLoneHealth),
                                                       .props = props,
                                                       .points = first,
                                                       .player_pos = start,
                                                       .end_player_pos = one.player,
                                                       .end_car_pos = one.car,
                                                       .money = one.money,
                                                       .music = one.music});
    const Terms two = TermsOf(RepeatMissions::TwoHelic);
    backstage.director.missions_TwoHelic.push_back({.helic = GunshipTemplate(kPairHealth),
                                                    .props = props,
                                                    .pointsForFirst = first,
                                                    .waitingTime = kSecondIsLate,
                                                    .pointsForSecond = FlightPoints(kSecondFlight),
                                                    .player_pos = start,
                                                    .end_player_pos = two.player,
                                                    .end_car_pos = two.car,
                                                    .money = two.money,
                                                    .music = two.music});
}

}  // namespace Corvid::Content
