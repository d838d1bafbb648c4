/*
 * Samples the object count and the heap as the game runs, and reports steady growth as a Fault.
 * Look collects the samples, while Check and Summary both reduce them to the lowest value in each
 * third of the run.
 */
#include "soak/Growth.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <span>

#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "soak/Watchdog.h"

namespace Corvid::Soak {
namespace {

constexpr float kSampleTime = 5.0f;          ///< Seconds.
// At 5 seconds a sample, 120 of them are ten minutes of game time.
constexpr std::size_t kFewestSamples = 120;  ///< In a shorter run the pools are still filling.

// From one third to the next.
constexpr float kObjectSlack = 500.0f;
constexpr float kMegabyteSlack = 8.0f;

/// Nothing under the address sanitizer, which has its own heap and reports leaks itself.
float HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Adds the blocks in use on the heap to those that malloc mapped separately, which the first
    // figure leaves out.
    return static_cast<float>(heap.uordblks + heap.hblkhd) / (1024.0f * 1024.0f);
}

std::array<float, 3> LowWaterMarks(std::span<const float> samples) {
    // Rounds down, so up to two of the newest samples are left out: 122 give three thirds of 40.
    // Fewer than three would leave the thirds empty, with no minimum.
    const std::size_t third = samples.size() / 3;
    const auto lowest = [&](std::size_t index) { return std::ranges::min(samples.subspan(index * third, third)); };
    return {lowest(0), lowest(1), lowest(2)};
}

void CheckLevel(const char* what, std::span<const float> samples, float slack) {
    const auto [early, middle, late] = LowWaterMarks(samples);
    // Both steps must exceed the slack. With 500, the marks 1000, 1600, 2200 throw, but 1000,
    // 1600, 2000 pass as settling.
    if (middle > early + slack && late > middle + slack) {
        throw Fault(fmt::format("{} keep growing: {:.0f}, {:.0f}, {:.0f}", what, early, middle, late));
    }
}

std::string Row(const char* what, std::span<const float> samples) {
    const auto [early, middle, late] = LowWaterMarks(samples);
    return fmt::format("{}: at least {:.0f}, {:.0f} and {:.0f} by thirds, at most {:.0f}\n", what, early, middle, late,
                       std::ranges::max(samples));
}

}  // namespace

void Growth::Look() {
    // Game time, so a pause adds no samples.
    sinceSample_ += Platform::Time::Delta();
    if (sinceSample_ < kSampleTime) return;
    sinceSample_ = 0.0f;
    objects_.push_back(static_cast<float>(Platform::World::Get().ObjectCount()));
    megabytes_.push_back(HeapMegabytes());
}

void Growth::Check() const {
    if (objects_.size() < kFewestSamples) return;
    CheckLevel("objects", objects_, kObjectSlack);
    CheckLevel("megabytes of heap", megabytes_, kMegabyteSlack);
}

std::string Growth::Summary() const {
    // Three samples are the fewest that put one in each third.
    return objects_.size() < 3 ? "" : Row("objects", objects_) + Row("megabytes of heap", megabytes_);
}

}  // namespace Corvid::Soak
