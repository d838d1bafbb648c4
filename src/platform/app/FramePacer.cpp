#include "platform/app/FramePacer.h"

#include <thread>

#include "platform/app/Engine.h"

namespace Platform {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr auto kFrame = std::chrono::duration_cast<std::chrono::nanoseconds>(Seconds(Engine::kFrameTime));

/// A frame that begins this close to its time counts as punctual, so that the scheduler's jitter never shows as judder.
constexpr std::chrono::milliseconds kJitter{3};

}  // namespace

float FramePacer::WaitForNextFrame() {
    std::this_thread::sleep_until(due_);
    const auto now = Clock::now();
    due_ = std::max(due_ + kFrame, now + kFrame - kJitter);

    const auto elapsed = now - counted_;
    const auto lasts = std::chrono::abs(elapsed - kFrame) < kJitter ? kFrame : elapsed;
    counted_ += lasts;
    return Seconds(lasts).count();
}

}  // namespace Platform
