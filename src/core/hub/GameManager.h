#pragma once

#include "core/Prelude.h"
#include "missions/director/RepeatMissions.h"

namespace Corvid {

class ChaseCamera;

/// The hub of the game scene: what everything else reaches the player, the cameras and the HUD through. Its object also
/// carries Settings, PoliceManager and CreateAI.
class GameManager : public Component {
public:
    /// What GetInOut takes.
    enum Request { EnterCar, LeaveCar, EnterHeli, LeaveHeli, EnterTank, LeaveTank, EnterBoat, LeaveBoat };

    static inline Ref<GameManager> instance;

    // The vehicle HUD's controls.
    static inline float accelFwd = 0.0f;
    static inline float accelBack = 0.0f;  ///< 0 to -1.
    static inline float steerAmount = 0.0f;
    static inline bool shift = false;
    static inline bool brake = false;

    // Set while the player wants to be in a vehicle of that kind; DriveVehicle acts on them.
    static inline bool driving = false;
    static inline bool helicFlying = false;
    static inline bool tank = false;
    static inline bool boat = false;

    Ref<VehicleCamera> vehicleCamera;
    Ref<CameraHandler> playerCamera;
    Ref<ChaseCamera> cam;
    float waterLevel = -10.0f;  ///< World height of the sea.
    float fogChance = 0.25f;

    Ref<Object> getInVehicle, getInHelic, getInTank, getInBoat;
    Ref<Object> outHeli, outVeh, outTank, outBoat;
    Ref<Object> TPS_UI, Car_UI, Heli_UI, Tank_UI, Boat_UI;
    Ref<Object> BorderMap, HealthBar, Stars;
    Ref<Object> helpPanel;
    Ref<Object> stopPanel;                ///< Shown while an ad is on screen.
    Ref<TouchControl> jsk, jskFire;       ///< The movement and fire sticks.
    Refs<TouchControl> btnsForRe;         ///< Released by ReInit.
    Ref<Widget> tipsTarget, itemsTarget;  ///< The shop's tab and item markers.
    Ref<Image> tachometerNeedle;
    Ref<Text> speedText, gearText;
    Ref<Slider> heightSlider;
    Ref<Text> heightText;

    Refs<Object> saves;       ///< The save pickups.
    Refs<Object> savePoints;  ///< By save id.
    Refs<Object> garages;
    Refs<MissionTimer> missions;
    Refs<Object> points;  ///< Further start points.

    Ref<Object> player;
    int maxVehicles = 8;
    int maxHumans = 8;
    int currentVehicles = 0;
    int currentHumans = 0;
    float drivingTimer = 0.0f;          ///< Seconds until the next request is accepted.
    bool canCheckObstcl = true;         ///< Whether the cameras may pull in in front of obstacles.
    Ref<AIVehicle> AIVehicleComponent;  ///< The vehicle that the tachometer shows.
    Ref<HelicopterController> heliCont;

    /// A Request. It is dropped while the lock of the last one runs.
    void GetInOut(int value);

    void VehicleAccelForward(float amount) { accelFwd = amount; }
    void VehicleAccelBack(float amount) { accelBack = amount; }
    void VehicleSteer(float amount) { steerAmount = amount; }
    void VehicleHandBrake(bool HBrakeing) { brake = HBrakeing; }
    void VehicleShift(bool Shifting) { shift = Shifting; }

    /// Fog for certain, or else by chance.
    void Fog(bool yes);
    void OffGUI();
    void ReInit();

    void TeleportPlayer(const Object& point);
    void TeleportPlayer(int saveID);
    void TeleportPlayer(std::string_view point);

    void OffSaves();
    void OnMissions(RepeatMissions mission, int id);
    void OffMissions();
    void OffPoints();
    void OnOffGarage(bool on);

    void StartHelpPanel();
    void CurrentIcon(bool tips, Object& tr);

    /// Switches the car's chase camera, which follows `pl`.
    void GyreCam(bool state, Object* pl);
    void TakeTargetVehicle();
    void TakeHeliCont(HelicopterController& cont);
    void TachometerTick();
    void HeliHeightTick();

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine HelpPanel();
};

/// The player's character.
StatesManager& PlayerStates();

/// From `point` to the player, in square metres.
float SquaredDistanceToPlayer(Vec3 point);

/// Whether `collider` belongs to the player on foot.
bool IsPlayer(const Collider& collider);

/// The car or bike that `collider` belongs to, if the player is driving it.
AIVehicle* PlayerVehicleOf(const Collider& collider);

inline bool IsPlayerOrHisCar(const Collider& collider) {
    return IsPlayer(collider) || PlayerVehicleOf(collider);
}

/// Whether the root of `collider` is tagged as a vehicle.
bool BelongsToVehicle(const Collider& collider);

/// Makes `marker` fill `button`.
void PutMarkerOn(Widget& marker, Object& button);

}  // namespace Corvid
