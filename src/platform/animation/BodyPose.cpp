/*
 * Blends one pose towards another in place, by mixing each masked bone's quaternions and scaling
 * the result back to unit length.
 */
#include "platform/animation/BodyPose.h"

#include <bit>

namespace Platform {

void BodyPose::BlendTo(const BodyPose& other, float weight, BoneMask mask) {
    if (mask & BonesFrom(Bone::Hips, Bone::Hips)) hips = Lerp(hips, other.hips, weight);
    const float keep = 1.0f - weight;
    // Clears the lowest set bit each round, so only masked bones are visited.
    for (; mask != 0; mask &= mask - 1) {
        // Spelled out, because a crowd runs this some thousands of times a frame.
        const int bone = std::countr_zero(mask);
        const Quat a = turns[bone];
        const Quat b = other.turns[bone];
        // A quaternion and its negative are the same turn. A negative dot product flips the sign,
        // so that the bone takes the shorter way.
        const float take = std::copysign(weight, Dot(a, b));
        const Quat sum{a.x * keep + b.x * take, a.y * keep + b.y * take, a.z * keep + b.z * take,
                       a.w * keep + b.w * take};
        const float scale = 1.0f / std::sqrt(Dot(sum, sum));
        turns[bone] = {sum.x * scale, sum.y * scale, sum.z * scale, sum.w * scale};
    }
}

}  // namespace Platform
