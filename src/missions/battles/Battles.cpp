/*
 * Runs three battles: against one gunship, against two, and against tanks. Each has a prologue, a
 * staging and a reveal, then waits for victory, pauses and ends in Finale with its reward. The
 * single gunship's battle waits for `trig`, set when the wreck crashes. The other two watch
 * `counter`, which rises as soon as a gunship is shot down or an enemy tank is destroyed.
 */
#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "core/services/AudioManager.h"
#include "frontend/services/GPGSIds.h"
#include "missions/battles/AITank.h"
#include "missions/battles/Helicopter.h"
#include "missions/director/RepeatMissionManager.h"
#include "population/police/PoliceManager.h"

namespace Corvid {
namespace {

constexpr int kApproachPoints = 3;
constexpr float kGunshipPause = 2.0f;  ///< Seconds after the fight.
constexpr float kTankPause = 1.5f;

}  // namespace

Routine RepeatMissionManager::BattleHelic(Missions::BattleHelic& bh) {
    co_await Prologue(Crowd::Leaves);
    StageGunshipBattle(bh.props, *bh.player_pos, bh.music);
    SendGunship(bh.helic, bh.points, 0);
    co_await Reveal("Defeat helicopter!");
    while (!trig) co_await NextFrame();
    co_await GameSeconds(kGunshipPause);
    Finale(bh.money, GPGSIds::achievement_mission_helicopter_gunship, true);
}

Routine RepeatMissionManager::TwoHelic(Missions::TwoHelic& th) {
    co_await Prologue(Crowd::Leaves);
    StageGunshipBattle(th.props, *th.player_pos, th.music);
    SendGunship(th.helic, th.pointsForFirst, 0);
    co_await Reveal("Defeat helicopters!");
    // With a `waitingTime` of 20 the second gunship comes 19 seconds after the reveal, whether or
    // not the first is down.
    co_await GameSeconds(th.waitingTime - 1.0f);
    SendGunship(th.helic, th.pointsForSecond, 1);
    while (counter < 2) co_await NextFrame();
    co_await GameSeconds(kGunshipPause);
    Finale(th.money, nullptr, true);
}

void RepeatMissionManager::StageGunshipBattle(const Template& props, const Object& playerPos, const ClipPtr& music) {
    if (props) Own(Instantiate(props));
    GameManager::instance->Fog(false);
    PutPlayerAt(playerPos);
    AudioManager::inst->MissionMusic(music);
}

void RepeatMissionManager::SendGunship(const Template& helic, const Refs<Object>& points, int ID) {
    // The least is five: one point to appear at, three for the approach and one to circle by. With
    // none of the last, the gunship would have nothing to choose from when it moves.
    if (std::ssize(points) < kApproachPoints + 2) throw std::invalid_argument("a gunship has no point to circle by");
    Object& made = Own(InstantiateAt(helic, *points[0]));
    // Of seven points, 0 is where it appears, 1 to 3 are the approach and 4 to 6 are for circling.
    const auto circling = points.begin() + 1 + kApproachPoints;
    auto& gunship = made.Need<Helicopter>();
    // The gunship reads way 0 in its OnStart and way 1 after the approach, so both must be in
    // place by then. The flag keeps the nose from being levelled on the approach.
    gunship.ways = {{Refs<Object>(points.begin() + 1, circling), true}, {Refs<Object>(circling, points.end()), false}};
    gunship.ID = ID;
    Minimap::Inst()->AddObject(made, MinimapIconKind::Enemy);
}

Routine RepeatMissionManager::Tanks(Missions::TankVsTanks& tvt) {
    co_await Prologue(Crowd::Leaves);
    GameManager::instance->Fog(false);
    GameManager::instance->outTank->SetActive(false);
    PoliceManager::inst->canStars = false;
    // A reference into the mission's data, read again on each frame of the wait below, so that
    // data must outlast the battle.
    const Missions::TanksPos& layout = Random().Pick(tvt.tanks_pos);
    PutPlayerIn(DriveVehicle::Vehicle::Tank, tvt.tank, *layout.plTank);
    for (const auto& enemy : layout.enemyTanks) {
        Object& tank = OwnVehicle(tvt.enemyTank, *enemy.enemy_pos);
        // The AITank added here does the counting when the tank is destroyed. Without it the
        // battle could not reach its total.
        tank.Add<AITank>().Init(enemy.vision);
        Minimap::Inst()->AddObject(tank, MinimapIconKind::Enemy);
    }
    AudioManager::inst->MissionMusic(tvt.music);
    co_await Reveal("Destroy enemy tanks");

    while (counter < std::ssize(layout.enemyTanks)) co_await NextFrame();
    co_await GameSeconds(kTankPause);
    Finale(tvt.money, GPGSIds::achievement_mission_tank_gunship, true);
}

}  // namespace Corvid
