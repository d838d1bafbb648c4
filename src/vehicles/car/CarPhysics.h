#pragma once

#include <array>

#include "core/Prelude.h"
#include "platform/physics/WheelCollider.h"
#include "vehicles/car/Powertrain.h"

namespace Corvid {

/// Drives a car on its four wheels, for the player or for the traffic's brain. With neither in control it brakes.
class CarPhysics : public Component {
public:
    /// The car that the player sits in.
    static inline Ref<CarPhysics> activePlayerVehicle;

    struct Wheel {
        Ref<WheelCollider> collider;
        Ref<Object> hub;  ///< Rises, steers and spins with the wheel. It shares its parent with the collider.
    };

    struct Aids {
        bool antiLock = true;
        bool tractionControl = true;
        bool stabilityControl = true;
        bool steeringHelper = true;  ///< Steers into a slide.
        bool tractionHelper = true;  ///< Gives a sliding tail more grip.
    };

    CarTuning tuning;
    std::array<Wheel, 4> wheels;  ///< Front left, front right, rear left, rear right.
    Ref<Object> centreOfMass;
    Ref<Object> rearLeftWheel;  ///< The models under the rear hubs.
    Ref<Object> rearRightWheel;
    Aids aids;

    // Written by the traffic's brain under external control, and otherwise from the player's controls.
    float gasInput = 0.0f;
    float brakeInput = 0.0f;  ///< In reverse it drives backwards.
    float steerInput = 0.0f;  ///< -1 to 1, to the right, times `direction`.
    int direction = 1;        ///< 1 forwards, -1 in reverse.
    float handbrakeInput = 0.0f;
    float clutchInput = 0.0f;
    float fuelInput = 0.0f;

    bool canControl = false;  ///< It answers the player; see SetCanControl.
    bool externalControl = false;
    bool engineRunning = false;
    bool changingGear = false;
    float speed = 0.0f;  ///< Km/h.

    void SetCanControl(bool on);

    /// It fires after a moment.
    void SetEngine(bool on);

    /// Takes control from the player until a caller gives it back.
    void LongBrake();

    /// Takes control from the player for a second, if he has it.
    void ShortBrake();

    void AIInit();
    void AIStop();

    /// Switches all five driver aids.
    void SSSInit(bool player);

    /// Matches the wheels' grip to the tuning.
    void SetUpWheels();

    /// What the driver's feet do, whoever he is.
    float Throttle() const { return throttle_; }
    float Brake() const { return brake_; }
    const Powertrain& Engine() const { return powertrain_; }

private:
    void OnCreate() override;
    void OnStep() override;
    void OnDisable() override;

    Routine ShortBrakeCoroutine();
    Routine StartEngine();

    void ReadPlayer();
    void WorkPedals();
    void Steer();
    void DriveWheels();
    void Steady();
    void FeedDashboard() const;

    bool IsDriven(int wheel) const;
    float TreadSpeed() const;
    float BrakeTorque(int wheel) const;

    /// Degrees by which the car travels to the right of where it points, when it goes forwards.
    float SlideAngle() const;

    Ref<Body> body_;
    Ref<AIVehicle> vehicle_;
    Powertrain powertrain_;
    Vec3 velocity_;  ///< In the car's own axes.
    float wheelbase_ = 0.0f;
    float throttle_ = 0.0f;
    float brake_ = 0.0f;
    float steering_ = 0.0f;  ///< -1 to 1, to the right.
    bool boosting_ = false;
};

}  // namespace Corvid
