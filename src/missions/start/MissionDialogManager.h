#pragma once

#include "core/Prelude.h"
#include "missions/director/RepeatMissions.h"

namespace Corvid {

/// The two panels that can stand before a mission: a warning, and the choice of a range room.
class MissionDialogManager : public Component {
public:
    struct ShootingUI {
        Ref<Button> btn;
        Ref<Object> lockImage;
        Ref<Text> timerUI;
        int ID = 0;
        float timer = 0.0f;  ///< Seconds that it stays locked.
    };

    std::vector<ShootingUI> rooms;
    Ref<Object> missionPanel;  ///< With the descendants "ShootRange" and "Warning".

    RepeatMissions warnMis = RepeatMissions::None;  ///< What waits behind the warning.
    int warnID = 0;

    /// A warning or the rooms are up, waiting for an answer.
    bool IsOpen() const { return missionPanel && missionPanel->IsActive(); }

    void OpenPanel();
    void ClosePanel();
    void StartMission(int id);
    void WarningPanel(RepeatMissions mis, int ID);
    void StartWarningMission();

    /// Locks a room, and gives the shortest lock of any.
    float MissionTimer(int id);

private:
    void OnFrame() override;
    void Show(bool warning);
};

}  // namespace Corvid
