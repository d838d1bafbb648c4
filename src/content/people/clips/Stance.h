#pragma once

#include "content/people/model/Skeleton.h"
#include "platform/animation/AnimClip.h"

namespace Corvid::Content {

/// A pose as an animator thinks of it: where the hands and feet are, and how the trunk leans. Places are in the model's
/// space and turns are Euler angles. Elbows, wrists and ankles are given as on the right on both sides, so +x is
/// outwards. Left as it is, it stands at ease.
struct Stance {
    Vec3 hips{0.0f, 0.955f, 0.0f};
    Vec3 pelvis;
    Vec3 chest;  ///< Against the pelvis.
    Vec3 head;   ///< Against the model.
    Vec3 leftHand{-0.25f, 0.865f, 0.04f};
    Vec3 rightHand{0.25f, 0.865f, 0.04f};
    Vec3 leftFoot{-0.11f, 0.085f, 0.0f};
    Vec3 rightFoot{0.11f, 0.085f, 0.0f};
    Vec3 leftAnkle{0.0f, 8.0f, 0.0f};  ///< Against the model.
    Vec3 rightAnkle{0.0f, 8.0f, 0.0f};
    Vec3 leftElbow{0.4f, -0.4f, -1.0f};  ///< The way that it points, in the chest's space.
    Vec3 rightElbow{0.4f, -0.4f, -1.0f};
    Vec3 leftWrist;  ///< Against the forearm; but see `gripping`.
    Vec3 rightWrist;
    float knees = 0.1f;     ///< How far they point outwards; 1 is half way.
    float carried = 0.0f;   ///< At 1 the hands are given as if the trunk were at rest, and go along with the chest.
    float gripping = 0.0f;  ///< At 1 the wrists count from a fist that points ahead with its thumb up.

    Stance Mirrored() const;

    /// The whole body, moved.
    Stance Shifted(Vec3 by) const;

    /// A copy that `change` has worked on.
    Stance With(const auto& change) const {
        Stance changed = *this;
        change(changed);
        return changed;
    }

    BodyPose Solve() const;
};

struct StanceKey {
    float at;  ///< Normalised time.
    Stance stance;
};

using StanceKeys = std::vector<StanceKey>;

StanceKeys Mirrored(StanceKeys keys);

/// Flows through its keys without overshooting, so that a planted foot stays planted.
AnimClip Keyed(float seconds, const StanceKeys& keys);

AnimClip Held(const Stance& stance, float seconds = 1.0f);

/// A loop of `stanceAt`, which is given the phase from 0 to 1.
AnimClip Cycle(float seconds, const std::function<Stance(float)>& stanceAt);

/// A sine of `phase` in whole turns.
inline float Wave(float phase) {
    return std::sin(phase * 2.0f * kPi);
}

}  // namespace Corvid::Content
