#pragma once

#include "core/Prelude.h"
#include "platform/render/Texture.h"
#include "population/traffic/AIVehicle.h"

namespace Corvid {

/// The job board: offers taxi and cargo jobs to a player who sits in such a car, and pays for them.
class MissionController : public Component {
public:
    static inline Ref<MissionController> inst;

    static constexpr float kFailureCooldown = 30.0f;  ///< Seconds.

    Ref<Object> btnStartMission;
    Ref<Image> startImage;  ///< Shows `taxiS` or `cargoS`; by default the image on the start button.
    Ref<Object> btnAction;
    Ref<Object> timerObj;  ///< Has the Text for the cooldown at or below it.
    Ref<CarLine> carLine;
    Sprite taxiS, cargoS;
    ClipPtr hornClip;
    Ref<Object> missionTaxi, missionCargo;  ///< Children of this object.
    Ref<Object> stopPlace;

    float timer = 0.0f;  ///< Seconds of real time until the next job.
    bool missionInProgress = false;

    /// Every frame while the player sits in `car`, and once without `show` when he leaves it.
    void ShowStartMission(bool show, const AIVehicle& car);
    void StartMission();
    void OnBtnAction();
    void PlayerCarInPlace(const Object& playerCar);
    void PlayerOutOfPlace();
    void MissionComplete(float distance);

    /// Cancels a running job, with `time` seconds of cooldown.
    void MissionFailed(float time);
    void DisableCurMission(bool cancel);
    void DisableAllMissions();
    void DisableMissionGui();

    /// The point straight below `pos`; zero when there is nothing.
    static Vec3 CheckGround(Vec3 pos);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnMessage(const Message& message) override;

    VehicleType vehicleType = VehicleType::None;
    Ref<Object> currentMission;
};

}  // namespace Corvid
