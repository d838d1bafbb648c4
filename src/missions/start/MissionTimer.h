#pragma once

#include "core/Prelude.h"
#include "missions/director/RepeatMissions.h"

namespace Corvid {

/// The look and the cooldown of a start point.
class MissionTimer : public Component {
public:
    RepeatMissions missionName = RepeatMissions::None;
    int mis_ID = 0;
    Ref<Object> mission;  ///< Carries the Mission.
    float timeToRepeat = 120.0f;
    Ref<Object> canvas;                   ///< Its label.
    Ref<Object> misImage, textMis;        ///< Shown while it is free.
    Ref<Object> lockImage, textTimerCan;  ///< Shown during the cooldown.
    Ref<Text> textTimer;

    /// Brings it back after a mission; if that was its own, with the cooldown.
    void OnMission(RepeatMissions mis, int id);
    void Vision(bool free);

    /// Fills the label's fields from the usual names below the child "Canvas".
    void FindObjs();

private:
    void OnFrame() override;
    void Lock(bool locked);

    float timer = 0.0f;  ///< Seconds of cooldown left.
};

}  // namespace Corvid
