/*
 * Runs a tank that watches for the player, aims its turret and fires when on target. OnFrame()
 * drives two timers: fireTimer spaces the shots, and agroTimer, renewed by Hit(), keeps the tank
 * watching beyond its vision radius. With oneLife, destruction is stored under its sibling index
 * and read at the next start.
 */
#include "population/gangs/AITankScene.h"

#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/minimap/Minimap.h"
#include "core/progress/ProfileKeys.h"
#include "platform/physics/Physics.h"
#include "platform/services/Analytics.h"
#include "platform/store/Store.h"
#include "vehicles/craft/Tank.h"

namespace Corvid {

bool HasClearShotAtPlayer(const Tank& tank) {
    const Vec3 player = GameManager::instance->player->Position();
    const Vec3 turret = tank.Turret->Position();
    return !Physics::Raycast(turret, player + kUp - turret, Distance(tank.Self().Position(), player),
                             MaskOf(Layer::kScenery));
}

void AITankScene::OnCreate() {
    // Read here because OnStart() detaches the tank from its parent, after which its place among
    // its siblings is lost.
    index = Self().SiblingIndex();
    if (Self().Parent()) siblings = Self().Parent()->ChildCount();
}

void AITankScene::OnStart() {
    Self().SetParent(nullptr);
    mTank = Self().Need<Tank>();
    mTank->checkGround = false;
    mTank->InitHP(hP);
    if (oneLife && Store::GetInt(Keys::TankDestroyed(index)) == 1) Self().SetActive(false);
}

bool AITankScene::CheckTarget() const {
    const bool watching = agroTimer > 0.0f || SquaredDistanceToPlayer(Self().Position()) < Square(visionRadius);
    return watching && HasClearShotAtPlayer(*mTank);
}

void AITankScene::OnFrame() {
    // The turret is aimed only while the player is in clear view.
    const bool onTarget = CheckTarget() && mTank->AimTarget(*GameManager::instance->player, turretSpeed);
    if (onTarget && fireTimer <= 0.0f) {
        Fire();
        return;
    }
    fireTimer = MoveTowards(fireTimer, 0.0f, Time::Delta());
    // Alertness runs down only while the tank is off target, and the marker goes in the frame in
    // which it runs out.
    if (onTarget || agroTimer <= 0.0f) return;
    agroTimer -= Time::Delta();
    if (agroTimer <= 0.0f) Unmark(Self());
}

void AITankScene::Fire() {
    if (!std::exchange(attacked, true)) Analytics::Send("Start_battle_tank");
    // A shot alerts the tank just as being hit does, and puts it on the minimap.
    Hit();
    mTank->FireWeapon(damage);
    fireTimer = fireDelay;
}

void AITankScene::Hit() {
    Minimap::Inst()->AddObject(Self(), MinimapIconKind::Enemy);
    agroTimer = agroTime;
}

void AITankScene::Death() {
    // Repeated calls do nothing, so a tank is reported destroyed once.
    if (std::exchange(dead, true)) return;
    if (oneLife) Store::SetInt(Keys::TankDestroyed(index), 1);
    Unmark(Self());
    Analytics::Send("Destroy_battle_tank");
}

void AITankScene::ResetTanks() {
    for (int i = 0; i < siblings; ++i) Store::SetInt(Keys::TankDestroyed(i), 0);
}

}  // namespace Corvid
