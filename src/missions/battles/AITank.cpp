/*
 * Lets a mission tank find, aim at and fire on the player. Each frame runs through early exits for
 * distance, a clear shot and a turret on target, and only frames that pass them all add to `t`.
 * When `t` passes a second it starts again, with an even chance of a shot. The tank's destruction
 * raises the director's `counter`, by which the tank battle is won.
 */
#include "missions/battles/AITank.h"

#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "missions/director/RepeatMissionManager.h"
#include "population/gangs/AITankScene.h"
#include "vehicles/craft/Tank.h"

namespace Corvid {
namespace {

constexpr float kFireInterval = 1.0f;  ///< Seconds on target for each chance to fire.

}  // namespace

void AITank::Init(float vision) {
    Self().Need<Tank>().checkGround = false;
    visionRadius = vision;
}

void AITank::OnFrame() {
    auto& tank = Self().Need<Tank>();
    // Once alert, the tank ignores distance but still needs a clear shot.
    if (!alert && SquaredDistanceToPlayer(Self().Position()) >= Square(visionRadius)) return;
    if (!HasClearShotAtPlayer(tank)) return;
    alert = true;
    if (!tank.AimTarget(*GameManager::instance->player, turretSpeed)) return;

    t += Time::Delta();
    if (t <= kFireInterval) return;
    t = 0.0f;
    if (Random().Chance(0.5f)) tank.FireWeapon(damage);
}

void AITank::OnDestroy() {
    Unmark(Self());
    if (RepeatMissionManager* director = Director()) ++director->counter;
}

}  // namespace Corvid
