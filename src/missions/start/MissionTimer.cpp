/*
 * Brings a start point back after a mission and holds it shut while its cooldown runs. OnMission
 * sets the timer, OnFrame counts it down, and Lock keeps the Mission's cantTake and the label in
 * step.
 */
#include "missions/start/MissionTimer.h"

#include "core/hub/ClockText.h"
#include "core/minimap/Minimap.h"
#include "missions/start/Mission.h"
#include "missions/start/MissionDialogManager.h"
#include "platform/scene/Find.h"
#include "platform/ui/Text.h"

namespace Corvid {

void MissionTimer::OnMission(RepeatMissions mis, int id) {
    Minimap::Inst()->AddMisObject(*mission, static_cast<int>(missionName) - 1);
    mission->Need<Mission>().InitTrig();
    mission->SetActive(true);
    canvas->SetActive(true);

    // The range has one start point for all of its rooms.
    const bool range = mis == RepeatMissions::ShootingRange;
    if (range) TheOnly<MissionDialogManager>()->MissionTimer(id);
    // For the range the record does not matter, so playing any room starts the cooldown of the
    // shared point.
    if (mis == missionName && (range || id == mis_ID)) timer = timeToRepeat;
    // Another mission leaves a running cooldown alone: with 40 seconds left the point comes back
    // locked, with none left it comes back free.
    Lock(timer > 0.0f);
}

void MissionTimer::OnFrame() {
    if (timer <= 0.0f) return;
    timer -= Time::Delta();
    textTimer->text = ClockText(timer);
    if (timer <= 0.0f) Lock(false);
}

void MissionTimer::Lock(bool locked) {
    mission->Need<Mission>().cantTake = locked;
    Vision(!locked);
}

void MissionTimer::Vision(bool free) {
    misImage->SetActive(free);
    textMis->SetActive(free);
    lockImage->SetActive(!free);
    textTimerCan->SetActive(!free);
}

void MissionTimer::FindObjs() {
    canvas = Self().Find("Canvas");
    lockImage = canvas->FindDeep("Image");
    misImage = canvas->FindDeep("Image mission");
    textTimerCan = canvas->FindDeep("Text");
    textMis = canvas->FindDeep("Text mission");
}

}  // namespace Corvid
