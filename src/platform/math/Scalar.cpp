/*
 * Holds the conversion to int that the rounding helpers share, and the damped followers for values
 * and angles.
 */
#include "platform/math/Scalar.h"

namespace Platform {

int TruncateToInt(float value) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    // Clamped as a double, because a float cannot hold the highest int exactly.
    constexpr double kHighest = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, kLowest, kHighest));
}

float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float delta) {
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * delta);
    const float gap = current - goal;
    const float push = (velocity + omega * gap) * delta;
    velocity = (velocity - omega * push) * decay;
    const float next = goal + (gap + push) * decay;
    // The gap may shrink but not change sign.
    if (gap * (next - goal) >= 0.0f) return next;
    velocity = 0.0f;  // It would have overshot.
    return goal;
}

float SmoothDampAngle(float current, float goal, float& velocity, float smoothTime, float delta) {
    // The goal becomes its nearest equal angle: from 350 to 10 it aims at 370, so results can
    // leave [0, 360).
    return SmoothDamp(current, current + DeltaAngle(current, goal), velocity, smoothTime, delta);
}

}  // namespace Platform
