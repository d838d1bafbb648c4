/*
 * Finds the two keys around a moment by binary search and blends between them along the later
 * key's easing curve.
 */
#include "platform/animation/Track.h"

namespace Platform {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1.0f - t;
    switch (ease) {
        case Ease::Smooth: return SmoothStep(0.0f, 1.0f, t);
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1.0f - left * left;
        // At t = 0.5 this is 1 - 0.25 * (1.35 - 1.7) = 1.0875, already past the goal.
        case Ease::Back: return 1.0f - left * left * ((kOvershoot + 1.0f) * left - kOvershoot);
        case Ease::Step: break;
    }
    return t < 1.0f ? 0.0f : 1.0f;
}

Vec3 Track::At(float seconds) const {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &TrackKey::time);
    if (next == keys.begin()) return next->value;
    const TrackKey& last = next[-1];
    if (next == keys.end()) return last.value;
    // Active reads any value above 0 as on, so a smooth blend would switch too early.
    const Ease ease = target.channel == TrackChannel::Active ? Ease::Step : next->ease;
    return last.value + (next->value - last.value) * Eased(ease, InverseLerp(last.time, next->time, seconds));
}

}  // namespace Platform
