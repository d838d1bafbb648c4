#include "content/missions/Levels.h"
#include "content/missions/Markers.h"
#include "content/missions/levels/Gunship.h"
#include "content/missions/levels/Supplies.h"
#include "core/hub/Layer.h"
#include "core/weapons/Weapon.h"
#include "missions/battles/BorderManager.h"
#include "platform/physics/Collider.h"

namespace Corvid::Content {
namespace {

using Side = HeliBattleBorder::Side;

// Each battle falls to under 120 rifle hits, half of the 240 rounds that a player brings: he shoots while he dodges.
// The racks hold as many again.
constexpr float kLoneHealth = 3600.0f;
constexpr float kPairHealth = 1800.0f;
constexpr float kSecondIsLate = 17.0f;  ///< Seconds.
constexpr float kBorderThickness = 4.0f;

// In the fort's frame, where the player starts looking along -z. Each gunship comes in from afar, and then keeps to an
// arc of its own, within a rifle's reach and low enough to aim at.
// clang-format off
const City::Route kFirstFlight = {{-40, 44, -170}, {-20, 36, -110}, {8, 24, -64}, {0, 14, -26},
                                  {0, 13, -32}, {-26, 13, -20}, {26, 13, -20}, {-32, 12, 4}, {32, 12, 4}};
const City::Route kSecondFlight = {{190, 50, -60}, {130, 40, -50}, {75, 28, -36}, {32, 21, -22},
                                   {30, 20, -14}, {-30, 20, -14}, {14, 21, -32}, {-14, 21, -32}};
// clang-format on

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

/// The same to the left and to the right: enough rounds for a player who has brought none, or who misses half.
std::vector<Supply> Supplies() {
    std::vector<Supply> supplies;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float x : {8.0f, 10.0f, 12.0f, 14.0f, 16.0f, 18.0f})
            supplies.push_back({Items::ammo, {side * x, 2.0f}, WeaponId::kAk47});
        for (const float x : {1.0f, 3.0f, 5.0f}) supplies.push_back({Items::ammo, {side * x, 10.0f}, WeaponId::kM16});
        supplies.push_back({Items::health, {side * 17.0f, 11.0f}});
        supplies.push_back({Items::armor, {side * 22.0f, -3.0f}});
    }
    return supplies;
}

void AddBorders(Object& root) {
    root.Add<BorderManager>();
    AddBorder(root, Side::xLeft, -kRight);
    AddBorder(root, Side::xRight, kRight);
    AddBorder(root, Side::zDown, -kForward);
    AddBorder(root, Side::zUp, kForward);
    AddBoundary(root, {Ground().size.x, Ground().size.z});
}

}  // namespace

void AddGunshipBattles(const Backstage& backstage) {
    Object& start = Mark(City::Places::Get().gunshipGround.player);
    const Refs<Object> first = FlightPoints(kFirstFlight);
    const Template props = [supplies = SuppliesAt(backstage, Ground().pose, Supplies())](Object& root) {
        supplies(root);
        AddBorders(root);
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
