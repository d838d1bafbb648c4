#pragma once

#include <array>
#include <span>

#include "core/Prelude.h"
#include "platform/animation/AnimId.h"
#include "platform/math/Color.h"
#include "vehicles/craft/PressedKeyCode.h"

namespace Corvid {

class BoatController;
struct Door;

enum class PlayerCarStatus { Idle, OpenDoor, inCar, RollDoor, Sit, OutCar, CloseDoor, Dead };
enum class PlayerBikeStatus { Idle, GettingOn, Sit, GettingOff, Dead };
enum class PlayerHeliStatus { InHeli, Idle, OutHeli, Dead };
enum class PlayerTankStatus { inTank, Idle, OutTank, Dead };
enum class PlayerBoatStatus { inBoat, Idle, OutBoat, Dead };

/// On the player, beside his StatesManager and TankController: gets him into and out of every kind of vehicle. He binds
/// to one by standing in its handle's trigger while the hub's request flag for its kind is set, and leaves when that
/// flag is cleared.
class DriveVehicle : public Component {
public:
    enum class Vehicle { Car, Bike, Heli, Tank, Boat };

    Ref<Widget> tankAim;     ///< The tank's reticle.
    float heightAim = 0.0f;  ///< Pixels by which it is raised.
    float heightAimZoom = 0.0f;
    Ref<Image> blackPanel;  ///< Covers the screen while he boards or leaves a helicopter or tank.
    Color black = kBlack;
    Ref<Object> migalkaBtn;  ///< The siren button.

    /// True when getting into or out of a car or bike begins, and false when it ends.
    using InOutCarDelegate = Event<bool>;
    InOutCarDelegate inOutEvent;

    /// In each step in a helicopter: the buttons that are held.
    Event<std::span<const PressedKeyCode>> KeyPressed;

    PlayerCarStatus playerCarStatus{};
    PlayerBikeStatus playerBikeStatus{};
    PlayerHeliStatus playerHeliStatus{};
    PlayerTankStatus playerTankStatus{};
    PlayerBoatStatus playerBoatStatus{};

    // The kind whose sequence runs, from binding until he is back on foot.
    bool gettingOnCar = false;
    bool gettingOnBike = false;
    bool gettingOnHeli = false;
    bool gettingOnTank = false;
    bool gettingOnBoat = false;
    bool gettingIntoOut = false;  ///< On his way into or out of a car or bike.

    // The parts of the vehicle that he is bound to.
    Ref<CarComponents> carComponents;
    Ref<BikeComponents> bikeComponents;
    Ref<AIVehicle> m_AIVehicle;
    Ref<CarPhysics> m_CarControl;
    Ref<HelicopterController> m_HelicControl;
    Ref<Tank> m_tankControl;
    Ref<BoatController> m_boatControl;

    float distanceTravelled = 0.0f;  ///< Metres, by car and bike.

    bool IsInSequence() const {
        return gettingOnCar || gettingOnBike || gettingOnHeli || gettingOnTank || gettingOnBoat;
    }

    /// Seats him at once in the vehicle whose root is `vehObject`.
    void FastIn(Vehicle vehicle, Object& vehObject);

    /// Takes him out at once, of whatever he is in.
    void FastOut();

    /// The reset at a respawn.
    void Init();

    /// Freezes every sequence until Init.
    void DeathInCar();

    /// For the siren button.
    void LightOffOn();
    /// Whether the bound police car's light bar and siren are on.
    bool SirenOn() const;

    /// True is on foot, and false seated.
    void ComponentsStatus(bool active);

private:
    /// The values of "CarStatus" and "BikeStatus".
    enum class CarMove {
        OpenLeft = 1,
        InLeft,
        CloseLeft,
        Sit,
        Out,
        CloseOutside,
        OpenRight,
        InRight,
        CloseRight,
        Pull
    };
    enum class BikeMove { OnLeft = 1, Ride, Off, OnRight, PullLeft, PullRight };

    using Move = void (DriveVehicle::*)();

    static constexpr AnimId kDriveCar = "DriveCar";
    static constexpr AnimId kDriveBike = "DriveBike";
    static constexpr std::size_t kHandleKinds = 4;

    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;

    // Binding, and what the sequences share.
    void RunSequence();
    void BindByHandle(const Object& handle, Object& root);
    void BindCar(Object& car);
    void BindBike(Object& bike);
    void BindHeli(Object& heli);
    void BindTank(Object& tank);
    void BindBoat(Object& boat);
    void Unbind();
    bool IsVehicleLost() const;
    void Play(CarMove move);
    void Play(BikeMove move);
    float LayerTime() const;
    void TakeSeat();

    /// Frees him at `exit`, or with null where he is.
    void StandUpAt(const Object* exit);
    void PutSirenAway();
    static void ShowHud(const Ref<Object>& shown);
    static void MarkGarages(bool on);

    // Cars, and what bikes do in the same way.
    void GetinCar();
    Door& EntryDoor() const;

    /// One frame of his walk to the handle. True once he stands there.
    bool WalkUp();
    void GiveUp();
    void PullDriverOut();
    void ReachCarDoor();
    void OpenCarDoor();
    void BeginClimbingIn();
    void ClimbIntoCar();
    void CloseCarDoorInside();
    void Shut(Door& door) const;
    void TakeTheWheel();
    void SitInCar();
    void ClimbOutOfCar();
    void LeaveTheWheel();
    void CloseCarDoorOutside();
    void EndOnFoot();

    // Bikes.
    void GetinBike();
    void ReachBike();
    void MountBike();
    void TakeTheHandlebar();
    void SitOnBike();
    void DismountBike();

    // The helicopter, the tank and the boat.
    template <class Status>
    void FadeSequence(Status& status, bool requested, Move board, Move alight);
    void ShowFade(bool shown);
    void HidePartner(bool hide);
    void Board(const Ref<Object>& hud);
    void Alight();
    void GetInHeli();
    void BoardHeli();
    void AlightFromHeli();
    void SendHeliKeys();
    void GetInTank();
    void BoardTank();
    void AlightFromTank();
    void PlaceTankAim() const;
    void GetInBoat();
    void BoardBoat();

    // Ejection and resets.
    void ReleaseVehicle();
    void SetStatuses(bool dead);

    // Mileage.
    void LoadDistance();
    void CountDistance();

    Ref<StatesManager> states_;
    Ref<Animator> animator_;
    Ref<Object> vehicle_;  ///< The bound one's root.
    Ref<Object> sitPoint_;
    Ref<Object> handleTrigger_;  ///< Where he stands before getting in, or for a craft its exit point.
    Ref<Object> leftHandle_;     ///< Where he gets out of a car or off a bike.
    Ref<PoliceLight> pl_;
    bool isLeftDoor_ = true;
    bool waitOut_ = false;  ///< The driver is being pulled out.
    bool partnerHidden_ = false;
    float walkUpTime_ = 0.0f;
    float blackTime_ = 0.0f;  ///< The fade's alpha, which runs on past 1 to hold the black.
    float lastSaveDist_ = 0.0f;
    Vec3 lastPosition_;
    std::array<int, kHandleKinds> offers_{};  ///< Steps for which each get-in button stays up.
};

}  // namespace Corvid
