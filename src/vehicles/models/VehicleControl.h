#pragma once

#include <array>

#include "vehicles/models/WheeledModel.h"

namespace Corvid {

/// The bike's design on four wheels, with tyres that an impact loosens. The city's cars use CarPhysics instead.
class VehicleControl : public WheeledModel {
public:
    /// Four wheel models, children of the root, each with a ready-made collider or without.
    struct ConnectWheel {
        bool frontWheelDrive = true;
        Ref<Object> frontRight;
        Ref<WheelCollider> wcFR;
        Ref<Object> frontLeft;
        Ref<WheelCollider> wcFL;
        bool backWheelDrive = true;
        Ref<Object> backRight;
        Ref<WheelCollider> wcBR;
        Ref<Object> backLeft;
        Ref<WheelCollider> wcBL;
    };

    struct CarSetting : DriveSetting {
        Ref<Object> carSteer;  ///< The steering wheel; may be left out.
        float carPower = 120.0f;
    };

    struct {
        ConnectWheel wheels;
        WheelSetting setting{.Radius = 0.4f};
    } carWheels;
    struct {
        Refs<Light> brakeLights;
        Refs<Light> reverseLights;
    } carLights;
    DriveSounds carSounds;
    DriveParticles carParticles;
    CarSetting carSetting{{.springs = 25000.0f,
                           .dampers = 1500.0f,
                           .shiftCentre = {0.0f, -0.8f, 0.0f},
                           .maxSteerAngle = 25.0f,
                           .shiftUpRPM = 2500.0f,
                           .idleRPM = 500.0f,
                           .stiffness = 2.0f}};

    float slip2 = 0.0f;  ///< What an impact adds to `slip`.
    bool stopCar = false;

    VehicleControl();

    /// Holds the brakes for a second.
    void ShortBrake();

    /// Holds them for good.
    void LongBrake();

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    void BeginStep() override;
    void ReadInputs() override;
    void StepLights() override;
    void StepWheel(WheelComponent& wheel) override;
    void SteerWheel(WheelComponent& wheel) override;

    Routine ShortBrakeCoroutine();
    void MountWheel(Object& model, WheelCollider* ready, bool back);
    void BrakeWheel(WheelComponent& wheel);
    void Suspend(WheelComponent& wheel);

    Vec3 steerCurAngle_;  ///< The steering wheel at rest.
    float lastSpeed_ = -10.0f;
};

}  // namespace Corvid
