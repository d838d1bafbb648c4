/*
 * Lets a prop reach the director only during the attempt it was made in, and turns a person's
 * `deathEvent` into a single OnDead call.
 */
#include "missions/director/MissionProp.h"

#include "core/character/StatesManager.h"
#include "core/progress/PlayerManager.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/scene/Scenes.h"

namespace Corvid {

// Without a director the prop gets -1, which matches no attempt, since those count up from 0.
MissionProp::MissionProp() : attempt_(RepeatMissionManager::inst ? RepeatMissionManager::inst->Attempt() : -1) {}

RepeatMissionManager* MissionProp::Director() const {
    RepeatMissionManager* director = Scenes::IsUnloading() ? nullptr : RepeatMissionManager::inst.Get();
    const bool playing = director && director->missionOn && !director->missionStop && director->Attempt() == attempt_;
    return playing ? director : nullptr;
}

void MissionProp::FailMission() const {
    if (Director()) PlayerManager::inst->Death(false);
}

void DeathWatcher::OnStart() {
    Self().Need<StatesManager>().deathEvent.Add(this, &DeathWatcher::ReportDeath);
}

void DeathWatcher::ReportDeath(Fraction fract) {
    // The flag is set before OnDead runs, so a report made from inside it returns here.
    if (std::exchange(dead, true)) return;
    OnDead(fract);
    Destroy();
}

}  // namespace Corvid
