/*
 * Shows the warning or the range rooms before a mission, and keeps the lock of each room. What
 * waits behind a warning is stored in warnMis and warnID until the player accepts it. Locks are
 * set by MissionTimer and run down in OnFrame.
 */
#include "missions/start/MissionDialogManager.h"

#include "core/hub/ClockText.h"
#include "core/services/AudioManager.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Corvid {
namespace {

constexpr float kRoomLock = 120.0f;  ///< Seconds.

void ShowLock(const MissionDialogManager::ShootingUI& room, bool locked) {
    room.lockImage->SetActive(locked);
    room.timerUI->Self().SetActive(locked);
    room.btn->interactable = !locked;
}

}  // namespace

void MissionDialogManager::Show(bool warning) {
    Ref<Object>(missionPanel->FindDeep("ShootRange"))->SetActive(!warning);
    Ref<Object>(missionPanel->FindDeep("Warning"))->SetActive(warning);
    missionPanel->SetActive(true);
    AudioManager::inst->Click();
}

void MissionDialogManager::OpenPanel() {
    Show(false);
}

void MissionDialogManager::WarningPanel(RepeatMissions mis, int ID) {
    warnMis = mis;
    warnID = ID;
    Show(true);
}

void MissionDialogManager::ClosePanel() {
    missionPanel->SetActive(false);
    AudioManager::inst->Click();
    // A helicopter entry has stopped the game.
    Time::SetScale(1.0f);
}

void MissionDialogManager::StartMission(int id) {
    // Closing comes first, as it also sets the time scale back to one before the mission starts.
    ClosePanel();
    RepeatMissionManager::inst->StartMission(RepeatMissions::ShootingRange, id);
}

void MissionDialogManager::StartWarningMission() {
    ClosePanel();
    RepeatMissionManager::inst->StartMission(warnMis, warnID);
}

float MissionDialogManager::MissionTimer(int id) {
    // Starts at the longest possible lock, which is also the answer without rooms. With locks of
    // 120, 45 and 0 the result is 0: a room is free.
    float shortest = kRoomLock;
    for (ShootingUI& room : rooms) {
        if (room.ID == id) {
            room.timer = kRoomLock;
            ShowLock(room, true);
        }
        shortest = std::min(shortest, room.timer);
    }
    return shortest;
}

void MissionDialogManager::OnFrame() {
    for (ShootingUI& room : rooms) {
        // Free rooms are skipped, so a room is unlocked once, on the frame its lock runs out.
        if (room.timer <= 0.0f) continue;
        room.timer = MoveTowards(room.timer, 0.0f, Time::Delta());
        room.timerUI->text = ClockText(room.timer);
        // The exact comparison holds because MoveTowards stops at its goal and does not pass it.
        if (room.timer == 0.0f) ShowLock(room, false);
    }
}

}  // namespace Corvid
