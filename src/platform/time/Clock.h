#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Current.h"

namespace Platform {

/// What `Time` and `Calendar` read. Only the engine's frame loop advances it.
class Clock : public Current<Clock> {
public:
    /// A longer frame counts as this long, so that a stall never snowballs into ever more steps.
    static constexpr float kLongestFrame = 0.1f;

    /// `calendar` gives the calendar's ticks; when empty, they run with the real clock from a fixed morning.
    explicit Clock(std::function<std::uint64_t()> calendar) : calendar_(std::move(calendar)) {}

    void BeginFrame(float realSeconds);

    /// Enters the next step if one is due.
    bool BeginStep();
    void EndStep() { inStep_ = false; }
    void MarkSceneLoad() { sceneLoadedAt_ = game_; }
    void SetScale(float scale);

    double Game() const { return game_; }
    double Real() const { return real_; }
    double SinceSceneLoad() const { return game_ - sceneLoadedAt_; }
    float Delta() const;
    float RealDelta() const { return realDelta_; }
    float Scale() const { return scale_; }
    bool InStep() const { return inStep_; }
    std::uint64_t Frame() const { return frame_; }
    std::uint64_t Step() const { return step_; }
    std::uint64_t CalendarTicks() const;

    /// How far game time has gone from the last step towards the next, from 0 to 1.
    float Blend() const;

private:
    std::function<std::uint64_t()> calendar_;
    double game_ = 0.0;
    double real_ = 0.0;
    double sceneLoadedAt_ = 0.0;
    double unstepped_ = 0.0;  ///< Game time that no step has covered yet.
    float delta_ = 0.0f;
    float realDelta_ = 1.0f / 60.0f;
    float scale_ = 1.0f;
    std::uint64_t frame_ = 0;
    std::uint64_t step_ = 0;
    bool inStep_ = false;
};

}  // namespace Platform
