#include "vehicles/car/Powertrain.h"

#include "platform/math/Curve.h"
#include "platform/math/Scalar.h"
#include "platform/time/Time.h"

namespace Corvid {

using namespace Platform;

namespace {

constexpr float kFirstGearShare = 0.26f;  ///< Of the top speed.
constexpr float kChangeTime = 0.16f;      ///< Seconds.
constexpr float kRevResponse = 12.0f;     ///< Per second.

// Shares of the red line. A light foot changes up sooner.
constexpr float kChangeUpGently = 0.7f;
constexpr float kChangeUpFlatOut = 0.95f;
constexpr float kChangeDown = 0.65f;  ///< In the lower gear.
constexpr float kLaunchRevs = 0.4f;

/// Over the share of the red line; the drop at its end is the rev limiter.
const Curve kTorque{{0.0f, 0.95f}, {0.55f, 1.15f}, {0.97f, 1.0f}, {1.03f, 0.0f}};

/// The speed at which `gear` reaches the red line. Reverse is as long as first.
float SpanOf(const CarTuning& tuning, int gear) {
    const float share =
        Lerp(kFirstGearShare, 1.0f, static_cast<float>(gear - 1) / static_cast<float>(tuning.gears - 1));
    return share * tuning.topSpeed / kKmhPerMetreASecond;
}

}  // namespace

void Powertrain::Step(const CarTuning& tuning, bool reverse, float throttle, float roadSpeed, float treadSpeed) {
    changeLeft_ = MoveTowards(changeLeft_, 0.0f, Time::kStep);
    gear_ = reverse ? 0 : std::max(gear_, 1);
    if (!reverse && !IsChangingGear()) ChooseGear(tuning, throttle, roadSpeed);

    // Pulling away, the clutch slips and the revs run ahead of the wheels.
    const float revs = std::max(treadSpeed / SpanOf(tuning, gear_), gear_ <= 1 ? throttle * kLaunchRevs : 0.0f);
    rpm_ = Lerp(rpm_, Clamp(revs * kRedlineRpm, kIdleRpm, kRedlineRpm), kRevResponse * Time::kStep);
}

void Powertrain::ChooseGear(const CarTuning& tuning, float throttle, float roadSpeed) {
    const float up = Lerp(kChangeUpGently, kChangeUpFlatOut, throttle) * SpanOf(tuning, gear_);
    if (gear_ < tuning.gears && throttle > 0.0f && roadSpeed > up) {
        ++gear_;
        changeLeft_ = kChangeTime;
    } else if (gear_ > 1 && roadSpeed < kChangeDown * SpanOf(tuning, gear_ - 1)) {
        --gear_;
    }
}

float Powertrain::Pull(const CarTuning& tuning, float treadSpeed) const {
    if (IsChangingGear()) return 0.0f;
    const float span = SpanOf(tuning, gear_);
    return 1000.0f * tuning.power / span * kTorque(treadSpeed / span);
}

}  // namespace Corvid
