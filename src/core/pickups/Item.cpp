/*
 * Gives the player who touches it one effect, and disappears only if Give reports that it was
 * used. Dropped items age in OnFrame until their time is up. Items for one taking leave a mark in
 * the store under their sibling index, by which OnStart removes them on later loads.
 */
#include "core/pickups/Item.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "core/progress/ProfileKeys.h"
#include "core/services/AudioManager.h"
#include "platform/store/Store.h"
#include "population/police/PoliceManager.h"

namespace Corvid {
namespace {

constexpr float kDroppedLifetime = 60.0f;  ///< Seconds.

}  // namespace

void Item::OnStart() {
    // Kept from the start, because the index shifts once siblings are destroyed, while the key
    // must name the same place at each load.
    index = Self().SiblingIndex();
    if (onlyOneTake && Store::GetInt(Keys::ItemTaken(index)) == 1) Self().Destroy();
}

void Item::OnFrame() {
    if (!destroy) return;
    if (t > kDroppedLifetime) Self().Destroy();
    t += Time::Delta();
}

void Item::OnTriggerEnter(Collider& other) {
    // Give comes last because it has effects: a doomed item or another collider must not reach it.
    if (IsDoomed() || !IsPlayer(other) || !Give(PlayerStates())) return;
    if (onlyOneTake) Store::SetInt(Keys::ItemTaken(index), 1);
    AudioManager::inst->InstSource(clip, Self().Position());
    Self().Destroy();
}

bool Item::Give(StatesManager& sm) {
    switch (item) {
        case Items::ammo: PlayerManager::inst->TakeWeapon(*weapon); return true;
        case Items::armor:
            if (sm.curArmor >= sm.maxArmor) return false;
            sm.TakeArmor(valueEffect);
            return true;
        case Items::health:
            if (sm.curHealth >= sm.maxHealth) return false;
            sm.TakeHeal(valueEffect);
            return true;
        case Items::star:
            if (PoliceManager::inst->stars == 0) return false;
            PoliceManager::inst->MinusStar(1, true);
            return true;
        case Items::money: PlayerManager::inst->TakeMoney(valueEffect); return true;
        // Leaves the switch for the false below, so a save point stays whether or not it saved.
        case Items::save: SaveHere();
    }
    return false;
}

void Item::SaveHere() {
    PlayerManager& progress = *PlayerManager::inst;
    if (PoliceManager::inst->stars > 0) {
        progress.TextMessage(4.0f, "Lose your police tail to save", false);
        return;
    }
    // Set before Save, so that the progress is saved with this place. The same id is the index
    // into respawnPoints, where at throws if it is out of range.
    progress.saveID = valueEffect;
    progress.Save(true);
    progress.BlackScreenTransform(*progress.respawnPoints.at(valueEffect));
}

void Item::NeedDestroy() {
    if (destroy && (item == Items::ammo || item == Items::money)) Self().Destroy();
}

void Item::ResetItems() {
    // Those that were taken are no longer among the siblings, so their keys may lie beyond the count.
    const int present = Self().Parent() ? Self().Parent()->ChildCount() : 1;
    // Say three items were there and the one at 1 was taken, so left starts at 2. Key 0 lowers it
    // to 1, key 1 is cleared, key 2 lowers it to 0, and the loop ends unless key 3 is marked.
    for (int i = 0, left = present; left > 0 || Store::GetInt(Keys::ItemTaken(i)) == 1; ++i) {
        if (Store::GetInt(Keys::ItemTaken(i)) != 1) --left;
        Store::SetInt(Keys::ItemTaken(i), 0);
    }
}

}  // namespace Corvid
