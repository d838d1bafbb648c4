#pragma once

#include "vehicles/car/CarTuning.h"

namespace Corvid {

/// A car's engine and automatic gearbox. Speeds are metres a second at the tyre's tread, and never negative.
class Powertrain {
public:
    static constexpr float kIdleRpm = 800.0f;
    static constexpr float kRedlineRpm = 5200.0f;

    /// Chooses the gear for the car's speed, and lets the engine follow the driven wheels.
    void Step(const CarTuning& tuning, bool reverse, float throttle, float roadSpeed, float treadSpeed);

    /// Newtons on the road at full throttle.
    float Pull(const CarTuning& tuning, float treadSpeed) const;

    /// 0 is reverse.
    int Gear() const { return gear_; }
    bool IsChangingGear() const { return changeLeft_ > 0.0f; }
    float Rpm() const { return rpm_; }

private:
    void ChooseGear(const CarTuning& tuning, float throttle, float roadSpeed);

    int gear_ = 1;
    float changeLeft_ = 0.0f;  ///< Seconds.
    float rpm_ = kIdleRpm;
};

}  // namespace Corvid
