/*
 * Gives a person eyes for the player and ties him to a band's site. A polling coroutine, FOVDelay,
 * looks at intervals until he sees the player, and then he attacks and may alert the band.
 * EventEnable joins him to a site, whose OnSee event calls Agression, and OnDisable undoes that
 * link.
 */
#include "population/people/MissionEnemy.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/minimap/Minimap.h"
#include "platform/physics/Physics.h"
#include "population/gangs/BandObject.h"
#include "population/people/AIManager.h"
#include "population/pools/DestroyGameObject.h"

namespace Corvid {
namespace {

constexpr float kEyeHeight = 1.5f;
constexpr const char* kPoll = "FOVDelay";

}  // namespace

void MissionEnemy::OnStart() {
    auto& sm = Self().Need<StatesManager>();
    sm.deathEvent.Add(this, &MissionEnemy::OnDead);
    sm.hitEvent.Add(this, &MissionEnemy::Hit);

    // A site has already told its member whether to watch, and someone with a target has been sent to attack.
    auto& aim = Self().Need<AIManager>();
    if (!FOV || bo || aim.target) return;
    // FOVDelay stops when it finds fear set, so a leftover flag would end the watch at its first
    // look.
    aim.fear = false;
    Start(FOVDelay(delayFOV), kPoll);
}

void MissionEnemy::OnDisable() {
    Unmark(Self());
    // The link is emptied before the site is called, so a call back into this object finds no
    // site.
    if (const Ref<BandObject> site = std::exchange(bo, {})) {
        site->OnSee.Remove(this, &MissionEnemy::Agression);
        site->Forget(Self().Need<DestroyGameObject>());
    }
}

void MissionEnemy::EventEnable(BandObject& b, bool agress, bool attack, float vision, float deact) {
    bo = b;
    b.OnSee.Add(this, &MissionEnemy::Agression);
    viewRadius = vision;
    auto& dgo = Self().Need<DestroyGameObject>();
    dgo.clearDistance = deact;
    // Both forms are kept in step: a distance of 60 is stored as 60 and as 3600.
    dgo.dis = Square(deact);
    // An order to attack wins over watching. With neither, he waits for the site's alarm or a hit.
    if (attack) {
        Agression();
    } else if (agress) {
        Start(FOVDelay(delayFOV), kPoll);
    }
}

Routine MissionEnemy::FOVDelay(float delay) {
    auto& aim = Self().Need<AIManager>();
    for (;;) {
        co_await GameSeconds(delay);
        if (aim.states->states.isDead || aim.fear) co_return;
        FindVisibleTargets();
    }
}

void MissionEnemy::FindVisibleTargets() {
    const Vec3 offset = GameManager::instance->player->Position() - Self().Position();
    // The angle is measured from straight ahead, so a cone of 120 degrees reaches 60 to each side.
    if (offset.LengthSquared() >= Square(viewRadius) || Angle(Self().Forward(), offset) >= viewAngle / 2.0f) return;
    // Scenery between his eyes and the player hides the player.
    if (Physics::Raycast(Self().Position() + kUp * kEyeHeight, offset, offset.Length(), MaskOf(Layer::kScenery)))
        return;
    Self().Need<AIManager>().AttackPlayer();
    AlertBand();
}

void MissionEnemy::Agression() {
    auto& aim = Self().Need<AIManager>();
    if (aim.states->states.isDead) return;
    aim.AttackPlayer();
    aim.dgo->SetEnabled(true);
}

void MissionEnemy::AlertBand() {
    if (!bo) return;
    auto& dgo = Self().Need<DestroyGameObject>();
    // With seeForAll off the others aren't told, but his own despawner is still switched on.
    if (seeForAll) bo->SeingPlayer(dgo);
    dgo.SetEnabled(true);
}

void MissionEnemy::Hit(int /*weapID*/) {
    PlayerStates().shootEvent(PlayerStates(), &Self(), true, false);
    AlertBand();
}

void MissionEnemy::OnDead(Fraction) {
    Unmark(Self());
    if (bo) bo->Death(Self().Need<DestroyGameObject>());
}

}  // namespace Corvid
