/*
 * Turns the running shakes into one offset of position and rotation for a camera. Add stores each
 * shake with its start time, and Offset sums their wobbles, each scaled by its Strength at that
 * moment.
 */
#include "platform/render/frame/Shaker.h"

namespace Platform {
namespace {

constexpr float kDegreesPerMagnitude = 0.4f;
constexpr float kMetresPerMagnitude = 0.015f;
constexpr float kRadiansPerRoughness = 7.0f;  ///< A second.
constexpr float kMostDegrees = 4.0f;

/// Two sines whose periods never meet: from -1 to 1, and without a beat that the eye could follow.
float Wobble(float phase) {
    return 0.6f * std::sin(phase) + 0.4f * std::sin(phase * 2.37f + 1.3f);
}

}  // namespace

float Shaker::Running::Strength(float now) const {
    const float age = now - start;
    if (age < shake.fadeIn) return shake.magnitude * age / shake.fadeIn;
    // With a fadeOut of 0 this returns first, so the division below never meets a zero.
    if (age >= shake.fadeIn + shake.fadeOut) return 0.0f;
    return shake.magnitude * (1.0f - (age - shake.fadeIn) / shake.fadeOut);
}

void Shaker::Add(const Shake& shake, float now) {
    // Ended shakes stay in the list until the next Add, and have a strength of 0 meanwhile.
    std::erase_if(running_, [&](const Running& r) { return now > r.start + r.shake.fadeIn + r.shake.fadeOut; });
    running_.push_back({shake, now});
}

Pose Shaker::Offset(float now) const {
    Vec3 sum;
    for (const Running& running : running_) {
        const float phase = (now - running.start) * running.shake.roughness * kRadiansPerRoughness + running.start;
        sum += Vec3{Wobble(phase), Wobble(phase * 0.83f + 2.0f), Wobble(phase * 1.19f + 4.0f)} * running.Strength(now);
    }
    // The cap is 4 / 0.4 = 10 of summed magnitude, which means at most 4 degrees and 0.15 metres.
    sum = ClampLength(sum, kMostDegrees / kDegreesPerMagnitude);
    return {Vec3{sum.y, sum.z, 0.0f} * kMetresPerMagnitude, Quat::Euler(sum * kDegreesPerMagnitude)};
}

}  // namespace Platform
