/*
 * Advances real and game time by one frame and deals the game time out in fixed steps.
 * `BeginFrame` adds the scaled frame to `unstepped_`, and each successful `BeginStep` takes
 * `kStep` from it; what is left carries over to the next frame. `EndStep` must follow each step,
 * or `Delta` goes on giving the step time. The `Time` functions pass through to the current clock.
 */
#include "platform/time/Clock.h"

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/time/Calendar.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {

/// Fades advance by the length of a frame, so no frame may have none.
constexpr float kShortestFrame = 1e-4f;

constexpr Date kFixedDay{2030, 6, 1};
constexpr double kFixedSecondOfDay = 9 * 3600;

}  // namespace

void Clock::BeginFrame(float realSeconds) {
    ++frame_;
    // A NaN added to the running sums would stay in them for good, so it counts as the shortest
    // frame.
    realDelta_ = std::isnan(realSeconds) ? kShortestFrame : Clamp(realSeconds, kShortestFrame, kLongestFrame);
    delta_ = realDelta_ * scale_;
    real_ += realDelta_;
    game_ += delta_;
    unstepped_ += delta_;
}

bool Clock::BeginStep() {
    // The scale check halts the remaining steps as soon as the game is paused in mid-frame. The
    // delta check keeps a frame that began paused without steps, even if the scale has been raised
    // since.
    if (scale_ == 0.0f || delta_ == 0.0f || unstepped_ < Time::kStep) return false;
    unstepped_ -= Time::kStep;
    ++step_;
    inStep_ = true;
    return true;
}

void Clock::SetScale(float scale) {
    if (std::isfinite(scale) && scale >= 0.0f) {
        scale_ = scale;
    } else {
        Log::Error("{} is not a time scale", scale);
    }
}

float Clock::Delta() const {
    return inStep_ ? Time::kStep : delta_;
}

float Clock::Blend() const {
    // With 0.005 s left over this gives 0.25. A pause can leave more than a whole step, hence the
    // clamp.
    return Clamp01(static_cast<float>(unstepped_ / Time::kStep));
}

std::uint64_t Clock::CalendarTicks() const {
    if (calendar_) return calendar_();
    return Calendar::TicksAt(kFixedDay) +
           static_cast<std::uint64_t>((kFixedSecondOfDay + real_) * Calendar::kTicksPerSecond);
}

namespace Time {

float Delta() {
    return Clock::Get().Delta();
}
float RealDelta() {
    return Clock::Get().RealDelta();
}
float Now() {
    return static_cast<float>(Clock::Get().Game());
}
float RealNow() {
    return static_cast<float>(Clock::Get().Real());
}
float SinceSceneLoad() {
    return static_cast<float>(Clock::Get().SinceSceneLoad());
}
float Scale() {
    return Clock::Get().Scale();
}
void SetScale(float scale) {
    Clock::Get().SetScale(scale);
}
std::uint64_t Frame() {
    return Clock::Get().Frame();
}

}  // namespace Time
}  // namespace Platform
