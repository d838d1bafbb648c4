/*
 * Carries out what follows a dialogue or a start point: a mission starts at once, or a panel opens
 * first and the mission waits for the player's answer.
 */
#include "missions/start/EventSystem.h"

#include "missions/director/RepeatMissionManager.h"
#include "missions/start/MissionDialogManager.h"
#include "platform/scene/Find.h"

namespace Corvid::Events {

void EndDialoge_2::Something() const {
    if (warning) {
        TheOnly<MissionDialogManager>()->WarningPanel(mis, ID);
    } else {
        RepeatMissionManager::inst->StartMission(mis, ID);
    }
}

void ShootRange::Something() const {
    TheOnly<MissionDialogManager>()->OpenPanel();
}

}  // namespace Corvid::Events
