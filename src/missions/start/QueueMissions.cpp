/*
 * Keeps the number of the current story step in the store and shows the start points up to it:
 * with step 2 stored, points 0, 1 and 2 are active.
 */
#include "missions/start/QueueMissions.h"

#include "core/progress/ProfileKeys.h"
#include "platform/store/Store.h"

namespace Corvid {

void QueueMissions::Init() {
    if (!IsLive()) return;
    currentMission = std::max(Store::GetInt(Keys::kQueueMis), 0);
    for (int step = 0; step < std::ssize(missions); ++step) missions[step].misStart->SetActive(step <= currentMission);
}

void QueueMissions::CheckQueue(RepeatMissions mName, int ID) {
    const auto won = std::ranges::find_if(missions, [&](const MissionData& step) {
        return step.misName == mName && (mName == RepeatMissions::ShootingRange || step.misID == ID);
    });
    // Winning an earlier step again changes nothing, so the stored number only grows by one at a
    // time.
    if (!IsLive() || won == missions.end() || won - missions.begin() != currentMission) return;
    Store::SetInt(Keys::kQueueMis, currentMission + 1);
    Init();
}

void QueueMissions::ResetPref() {
    Store::Delete(Keys::kQueueMis);
}

}  // namespace Corvid
