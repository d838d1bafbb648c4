#pragma once

#include "core/Prelude.h"
#include "missions/director/RepeatMissions.h"

namespace Corvid {

/// The story order: only the start points up to the current step are there.
class QueueMissions : public Component {
public:
    struct MissionData {
        Ref<Object> misStart;
        RepeatMissions misName = RepeatMissions::None;
        int misID = 0;
    };

    std::vector<MissionData> missions;
    int currentMission = 0;

    void Init();

    /// Advances the story if the mission that was won is the current step.
    void CheckQueue(RepeatMissions mName, int ID);
    void ResetPref();
};

}  // namespace Corvid
