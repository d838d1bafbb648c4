/*
 * Holds the stances of a driver and a rider, worked out from the measures in Seating so that hands
 * and feet stay on the controls when those change. Only the right wrist and ankle are placed;
 * kLeftSide mirrors them for the left.
 */
#pragma once

#include "content/people/Seating.h"
#include "content/people/clips/Stance.h"

namespace Corvid::Content {

/// Seconds of the clips in which a person only sits. The sequences wait for them to end before he can get out again.
inline constexpr float kSitSeconds = 0.2f;

// The right wrist, level with the wheel's centre at the rim and 0.075 behind it. Its mirror image
// lies on the rim too as long as the centre has an x of 0.
inline constexpr Vec3 kWristOnWheel = Seating::kWheelCentre + Vec3{Seating::kWheelRadius, 0.0f, -0.075f};

// The chest turns against the pelvis, so the 12 degrees forward leave the upper trunk 6 degrees
// more upright than the recline. The head counts from the model and stays level without a value of
// its own.
inline constexpr Stance kAtTheWheel{.hips = Seating::kHips,
                                    .pelvis = {-Seating::kRecline - 6.0f, 0.0f, 0.0f},
                                    .chest = {12.0f, 0.0f, 0.0f},
                                    .leftHand = kLeftSide(kWristOnWheel),
                                    .rightHand = kWristOnWheel,
                                    .leftFoot = kLeftSide(Seating::kAnkle),
                                    .rightFoot = Seating::kAnkle,
                                    .leftAnkle = {-35.0f, 8.0f, 0.0f},
                                    .rightAnkle = {-35.0f, 8.0f, 0.0f},
                                    .leftElbow = {0.3f, -1.0f, -0.4f},
                                    .rightElbow = {0.3f, -1.0f, -0.4f}};

// The wrist is 0.03 above the grip and 0.07 behind it, as the hand reaches forward from there.
inline constexpr Vec3 kWristOnBars = Seating::kBikeGrip + Vec3{0.0f, 0.03f, -0.07f};

/// With the root on the bike's seat point.
inline constexpr Stance kRiding{.hips = Seating::kBikeHips,
                                .pelvis = {16.0f, 0.0f, 0.0f},
                                .chest = {16.0f, 0.0f, 0.0f},
                                .head = {4.0f, 0.0f, 0.0f},
                                .leftHand = kLeftSide(kWristOnBars),
                                .rightHand = kWristOnBars,
                                .leftFoot = kLeftSide(Seating::kBikeAnkle),
                                .rightFoot = Seating::kBikeAnkle,
                                .leftAnkle = {10.0f, 8.0f, 0.0f},
                                .rightAnkle = {10.0f, 8.0f, 0.0f},
                                .leftElbow = {1.0f, -0.5f, -0.4f},
                                .rightElbow = {1.0f, -0.5f, -0.4f},
                                .leftWrist = {0.0f, 60.0f, 0.0f},
                                .rightWrist = {0.0f, 60.0f, 0.0f},
                                .knees = 0.3f};

}  // namespace Corvid::Content
