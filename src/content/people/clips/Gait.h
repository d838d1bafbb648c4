#pragma once

#include "content/people/clips/Stance.h"

namespace Corvid::Content {

/// A way of getting along on foot. A planted foot moves back at exactly `speed`, so that it keeps still on the ground.
/// The left foot lands at phase 0.1 and the right at 0.6, which is when steps are heard.
struct Gait {
    float speed = 1.0f;    ///< Metres a second.
    float seconds = 1.0f;  ///< Of two steps.
    float planted = 0.6f;  ///< The share of that time for which a foot is down. Under a half, there is flight.
    float heading = 0.0f;  ///< Degrees from ahead.
    float height = 0.93f;  ///< Of the hips.
    float bounce = 0.02f;  ///< The hips are higher by this over the planted foot: negative for a run.
    float lift = 0.08f;    ///< Of a swinging foot.
    float roll = 1.0f;     ///< How far the foot rolls from heel to toe.
    float lean = 2.0f;     ///< Degrees.
    float twist = 6.0f;    ///< Degrees by which the pelvis follows the legs, and the chest the arms.
    float swing = 20.0f;   ///< Degrees of the upper arms.
    float elbow = 18.0f;   ///< Degrees of bend.
    Vec3 track{0.085f, 0.0f, 0.0f};  ///< The middle of the right foot's path; the left one's is opposite.

    Stance At(float phase) const;
    AnimClip Clip() const;
};

}  // namespace Corvid::Content
