/*
 * Places a gang's band at its site, takes it back and counts kills until the site is cleared. The
 * spawn flag pairs SpawnBand with DistanceBand: repeating either does nothing until the other has
 * run. Deaths and sightings count only for people on the bandits list, so SpawnBand must have
 * listed them first.
 */
#include "population/gangs/BandObject.h"

#include "core/minimap/Minimap.h"
#include "core/progress/ProfileKeys.h"
#include "platform/store/Store.h"
#include "population/people/AIManager.h"
#include "population/people/MissionEnemy.h"
#include "population/pools/DestroyGameObject.h"

namespace Corvid {
namespace {

bool Roll(int perCent) {
    return Random().Range(0, 100) < perCent;
}

}  // namespace

void BandObject::OnStart() {
    if (IsClearedForGood()) Self().SetActive(false);
}

bool BandObject::IsClearedForGood() const {
    return onlyOneSpawnInGame && Store::GetInt(Keys::BandCleared(index)) == 1;
}

bool BandObject::IsMember(const DestroyGameObject& dgo) const {
    return std::find(bandits.begin(), bandits.end(), &dgo) != bandits.end();
}

void BandObject::SpawnBand() {
    // A failed spawnChance roll leaves the flag set too, so the site stays empty until
    // DistanceBand clears it and a new roll can be made.
    if (std::exchange(spawn, true)) return;
    if (IsClearedForGood()) {
        Self().SetActive(false);
        return;
    }
    if (!Roll(spawnChance)) return;

    for (const auto& place : positions) {
        Object& member = *PoolerForAI::instance->TakeFromPool(PoolObjs::bandits, place->Position(), place->Rotation());
        const int hp = Random().Range(minHP, maxHP);
        member.Need<AIManager>().InitBandit(hp, money, static_cast<int>(Random().Pick(weapons)));
        bandits.emplace_back(member.Need<DestroyGameObject>());
        member.Need<MissionEnemy>().EventEnable(*this, Roll(agressChance), attackImmediately, visionRadius,
                                                deactivateDistance);
        Minimap::Inst()->AddObject(member, MinimapIconKind::Enemy);
    }
}

void BandObject::DistanceBand() {
    if (!std::exchange(spawn, false)) return;
    counter = 0;
    // The list is emptied before the loop, so a call to Forget from inside it cannot upset the
    // iteration. Members who are awake stay in the world, but their deaths no longer count here.
    for (const auto& member : std::exchange(bandits, {})) {
        if (member && !member->IsEnabled()) member->Pooling();
    }
}

void BandObject::Forget(const DestroyGameObject& dgo) {
    std::erase(bandits, &dgo);
}

void BandObject::Death(DestroyGameObject& dgo) {
    // The counter moves only for members. With four positions, the fourth such kill clears the
    // site.
    if (!IsMember(dgo) || ++counter != std::ssize(positions)) return;
    if (onlyOneSpawnInGame) Store::SetInt(Keys::BandCleared(index), 1);
    if (onlyOneSpawnInGame || oneSpawnInSession) Self().SetActive(false);
}

void BandObject::SeingPlayer(DestroyGameObject& dgo) {
    if (IsMember(dgo)) OnSee();
}

void BandObject::RefreshPosition() {
    positions.assign(Self().Children().begin(), Self().Children().end());
}

}  // namespace Corvid
