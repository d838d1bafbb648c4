/*
 * Evaluates a keyed curve by finding the two keys around a time and blending between them.
 */
#include "platform/math/Curve.h"

#include "platform/math/Scalar.h"

namespace Platform {

Curve Curve::Eased(std::initializer_list<Key> keys) {
    Curve curve(keys);
    curve.eased_ = true;
    return curve;
}

float Curve::operator()(float time) const {
    if (keys_.empty()) return 0.0f;
    // The first key later than `time`. Of several keys at one time the last wins, which makes a
    // clean jump.
    const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (after == keys_.begin()) return after->value;
    const Key& before = *(after - 1);
    if (after == keys_.end()) return before.value;
    const float t = InverseLerp(before.time, after->time, time);
    return eased_ ? SmoothStep(before.value, after->value, t) : Lerp(before.value, after->value, t);
}

}  // namespace Platform
