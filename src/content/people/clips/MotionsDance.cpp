/*
 * Builds four looping dances, each one bar long, from sums of waves instead of keys. Within a bar
 * t runs from 0 to 1, so Wave(4t) repeats on each beat, Wave(2t) on every second beat and Wave(t)
 * once. The multiples of t must be whole numbers, or the end of the loop would not meet its start.
 * An added constant only shifts a movement against the beat.
 */
#include "content/people/clips/Motions.h"
#include "content/people/clips/Stance.h"

namespace Corvid::Content::Motions {
namespace {

// A beat is 0.48 s. Music of another tempo needs another value, or the dancers drift off the beat.
constexpr float kBar = 1.92f;  ///< Seconds of four beats of the club's music.
constexpr Vec3 kElbowOut{1.0f, -0.3f, -0.2f};

float Positive(float value) {
    return std::max(0.0f, value);
}

}  // namespace

Motion SwayDance() {
    return Cycle(kBar, [](float t) {
        // The arms and head trail the hips by 0.12 of a wave, about 0.12 s. The hips are lowest on
        // the beat, when `dip` is 1.
        const float sway = Wave(2.0f * t), lag = Wave(2.0f * t - 0.12f), dip = Wave(4.0f * t + 0.25f);
        return Stance{.hips = {0.085f * sway, 0.9f - 0.022f * dip, 0.0f},
                      .pelvis = {0.0f, 20.0f * Wave(t), 11.0f * sway},
                      .chest = {-3.0f, -16.0f * Wave(t), -17.0f * sway},
                      .head = {2.0f + 4.0f * dip, 12.0f * Wave(t), -8.0f * lag},
                      .leftHand = {-0.24f + 0.14f * lag, 1.8f + 0.06f * lag, 0.06f},
                      .rightHand = {0.24f + 0.14f * lag, 1.8f - 0.06f * lag, 0.06f},
                      .leftFoot = {-0.15f, 0.085f + 0.05f * Positive(sway), 0.03f},
                      .rightFoot = {0.15f, 0.085f + 0.05f * Positive(-sway), 0.03f},
                      .leftAnkle = {22.0f * Positive(sway), 10.0f, 0.0f},
                      .rightAnkle = {22.0f * Positive(-sway), 10.0f, 0.0f},
                      .leftElbow = kElbowOut,
                      .rightElbow = kElbowOut,
                      .carried = 1.0f};
    });
}

Motion WaveDance() {
    return Cycle(kBar, [](float t) {
        // `sink` runs from 0 to 1 and back once a bar, taking the hips from 0.92 down to 0.76 and
        // slightly back.
        const float twist = Wave(4.0f * t), sink = 0.5f + 0.5f * Wave(t);
        return Stance{.hips = {0.03f * twist, 0.92f - 0.16f * sink, -0.07f * sink},
                      .pelvis = {14.0f * sink, 28.0f * twist, 0.0f},
                      .chest = {4.0f, -46.0f * twist, 6.0f * Wave(t + 0.25f)},
                      .head = {0.0f, 0.0f, 7.0f * Wave(2.0f * t)},
                      .leftHand = {-0.36f, 1.2f, 0.24f + 0.08f * twist},
                      .rightHand = {0.36f, 1.2f, 0.24f - 0.08f * twist},
                      .leftFoot = {-0.11f, 0.11f, 0.08f},
                      .rightFoot = {0.11f, 0.11f, -0.06f},
                      .leftAnkle = {12.0f, -25.0f * twist, 0.0f},
                      .rightAnkle = {12.0f, 25.0f * twist, 0.0f},
                      .carried = 1.0f};
    });
}

Motion DiscoDance() {
    return Cycle(kBar, [](float t) {
        // Clamping the enlarged wave holds the pose at either end for about 0.2 s, where a plain
        // wave would turn straight back.
        const float point = Clamp(1.3f * Wave(2.0f * t), -1.0f, 1.0f), up = 0.5f + 0.5f * point;
        return Stance{.hips = {-0.07f * point, 0.89f + 0.02f * Wave(4.0f * t + 0.75f), 0.0f},
                      .pelvis = {0.0f, 8.0f * point, -9.0f * point},
                      .chest = {8.0f - 12.0f * up, 14.0f * point, 13.0f * point},
                      .head = {-16.0f * point, 24.0f * point, 0.0f},
                      .leftHand = {-0.21f, 1.05f, 0.04f},
                      .rightHand = Lerp(Vec3{-0.04f, 1.0f, 0.26f}, {0.5f, 1.84f, 0.12f}, up) +
                                   kForward * (0.6f * up * (1.0f - up)),
                      .leftFoot = {-0.2f, 0.085f, 0.0f},
                      .rightFoot = {0.23f, 0.085f + 0.05f * up, 0.05f},
                      .rightAnkle = {22.0f * up, 25.0f, 0.0f},
                      .leftElbow = kElbowOut,
                      .rightElbow = kElbowOut,
                      .carried = 1.0f};
    });
}

Motion BounceDance() {
    return Cycle(kBar, [](float t) {
        // On the beat the hips drop to 0.825 while the chest and head nod forward. `step` swings
        // the hips over one foot and lifts the other.
        const float step = Wave(2.0f * t), beat = Wave(4.0f * t + 0.25f);
        return Stance{.hips = {0.05f * step, 0.87f - 0.045f * beat, 0.0f},
                      .pelvis = {6.0f, 14.0f * Wave(t), 0.0f},
                      .chest = {8.0f + 7.0f * beat, 16.0f * step, 0.0f},
                      .head = {6.0f + 11.0f * beat, 10.0f * Wave(t), 0.0f},
                      .leftHand = {-0.22f, 1.36f - 0.24f * step, 0.3f},
                      .rightHand = {0.22f, 1.36f + 0.24f * step, 0.3f},
                      .leftFoot = {-0.17f, 0.085f + 0.2f * Square(Positive(step)), 0.1f * Positive(step)},
                      .rightFoot = {0.17f, 0.085f + 0.2f * Square(Positive(-step)), 0.1f * Positive(-step)},
                      .leftElbow = {0.7f, -1.0f, 0.0f},
                      .rightElbow = {0.7f, -1.0f, 0.0f},
                      .knees = 0.3f,
                      .carried = 1.0f};
    });
}

}  // namespace Corvid::Content::Motions
