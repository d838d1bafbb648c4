#pragma once

#include <array>

#include "vehicles/models/WheeledModel.h"

namespace Corvid {

/// A motorbike. Its physical body stays upright; the visible one leans and pulls wheelies on top of it.
class BikeControl : public WheeledModel {
public:
    struct ConnectWheel {
        Ref<Object> wheelFront;  ///< The models. Each stands where its wheel is at the top of its travel.
        Ref<Object> wheelBack;
        Ref<Object> AxleFront;  ///< The parts that carry them up and down.
        Ref<Object> AxleBack;
    };

    struct BikeSetting : DriveSetting {
        Ref<Object> MainBody;
        Ref<Object> bikeSteer;       ///< The handlebar, whose z axis points down the steering head.
        float maxWheelie = 40.0f;    ///< Degrees.
        float speedWheelie = 30.0f;  ///< Degrees a second.
        float slipBrake = 3.0f;
        float skidFromSlip = 0.4f;  ///< The sideways slip from which its tyres leave marks.
        float bikePower = 120.0f;
        float maxTurn = 1.5f;  ///< Degrees of lean for each of the handlebar.
    };

    struct {
        ConnectWheel wheels;
        WheelSetting setting;
    } bikeWheels;
    struct {
        Refs<Light> brakeLights;
    } bikeLights;
    DriveSounds bikeSounds;
    DriveParticles bikeParticles;
    BikeSetting bikeSetting;

    bool crash = false;          ///< Lets it fall over and lie on its wheel models.
    float Wheelie = 0.0f;        ///< Degrees.
    float MotorRotation = 0.0f;  ///< Degrees of lean, to the left.

    BikeControl();

private:
    struct Axle {
        Ref<Object> part;
        float startHeight = 0.0f;
    };

    void OnCreate() override;
    void OnFrame() override;

    void BeginStep() override;
    void StepLights() override;
    void StepWheel(WheelComponent& wheel) override;
    void SteerWheel(WheelComponent& wheel) override;

    void MountWheel(Object& model, Object& axle, bool back);
    void TurnHandlebar();
    void Balance();
    void TameKnocks();
    void Paddle();
    void BrakeWheel(WheelComponent& wheel);
    void Suspend(WheelComponent& wheel);

    std::array<Axle, 2> axles_;  ///< Front, back.
    Quat steerRotation_;         ///< The handlebar at rest.
    float steer2_ = 0.0f;        ///< Degrees that the rider has turned it, to the left.
};

}  // namespace Corvid
