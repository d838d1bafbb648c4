/*
 * Makes the clips of a person who is dragged from a car or a bike onto the road and then gets up.
 * Dragged and StandUp list stances at normalised times, and Keyed flows through them. The first
 * ends in the sprawl with which the second starts, so the two join without a jump. Poses on the
 * road go through OnRoad because the root hangs above it, whereas the seated start is used as it
 * was passed.
 */
#include "content/people/clips/Motions.h"
#include "content/people/clips/Seated.h"

namespace Corvid::Content::Motions {
namespace {

constexpr float kPulledSeconds = 1.0f;
constexpr float kStandUpSeconds = 1.3f;

/// The sequences leave the root of someone who is pulled out this far above the road.
constexpr float kHover = 0.2f;

// Lowers a stance written with the road at height 0 by kHover, so that it touches the road under
// the raised root.
Stance OnRoad(const Stance& stance) {
    return stance.Shifted(kUp * -kHover);
}

constexpr Stance kSprawled{.hips = {0.0f, 0.13f, 0.0f},
                           .pelvis = {-72.0f, 25.0f, 0.0f},
                           .chest = {14.0f, 0.0f, 0.0f},
                           .head = {-35.0f, 25.0f, 0.0f},
                           .leftHand = {-0.5f, 0.06f, -0.1f},
                           .rightHand = {0.25f, 0.08f, -0.3f},
                           .leftFoot = {0.15f, 0.1f, 0.76f},
                           .rightFoot = {0.38f, 0.1f, 0.45f},
                           .leftAnkle = {-60.0f, 0.0f, 0.0f},
                           .rightAnkle = {-10.0f, 25.0f, 0.0f}};

// Works for whichever seat is passed, since the early keys take their heights from `seated`. The
// times have to rise strictly, from 0 to 1.
StanceKeys Dragged(const Stance& seated) {
    // The free hand is placed from the hips so that it fits a car seat and a saddle alike. The
    // right hand is not changed and still holds on.
    const Stance seized = seated.With([](Stance& s) {
        s.chest += {4.0f, -20.0f, 26.0f};
        s.head = {0.0f, -55.0f, 10.0f};
        s.leftHand = s.hips + Vec3{-0.4f, 0.55f, 0.25f};
    });
    // Half of the seat's height plus 0.25: hips at 0.8 come down to 0.65, and hips at 0.3 rise to
    // 0.4 before they fall.
    const float height = seated.hips.y * 0.5f + 0.25f;
    const Stance toppling{.hips = {0.0f, height, 0.1f},
                          .pelvis = {-20.0f, 15.0f, 42.0f},
                          .chest = {20.0f, 0.0f, 10.0f},
                          .head = {0.0f, 10.0f, 35.0f},
                          .leftHand = {-0.65f, height + 0.1f, 0.3f},
                          .rightHand = {0.0f, height + 0.7f, 0.35f},
                          .leftFoot = {0.4f, height - 0.35f, 0.5f},
                          .rightFoot = {0.6f, height, 0.5f}};
    // The trunk and the left hand are already down, while the feet and the right hand are still in
    // the air. They drop during the last 0.14 of the clip, and the rest holds still.
    const Stance landing = OnRoad(kSprawled).With([](Stance& s) {
        s.leftFoot.y += 0.35f;
        s.rightFoot.y += 0.45f;
        s.rightHand.y += 0.5f;
    });
    return {{0.0f, seated}, {0.3f, seized}, {0.6f, toppling}, {0.86f, landing}, {1.0f, OnRoad(kSprawled)}};
}

/// The sequences let go at 0.8.
StanceKeys StandUp() {
    const Stance sitting{.hips = {0.0f, 0.14f, 0.0f},
                         .pelvis = {-25.0f, 10.0f, 0.0f},
                         .chest = {35.0f, 0.0f, 0.0f},
                         .head = {20.0f, 0.0f, 0.0f},
                         .leftHand = {-0.33f, 0.08f, -0.08f},
                         .rightHand = {0.22f, 0.45f, 0.3f},
                         .leftFoot = {-0.1f, 0.085f, 0.4f},
                         .rightFoot = {0.16f, 0.085f, 0.3f},
                         .knees = 0.3f};
    const Stance squatting{.hips = {0.0f, 0.46f, -0.08f},
                           .pelvis = {28.0f, 0.0f, 0.0f},
                           .chest = {26.0f, 0.0f, 0.0f},
                           .head = {20.0f, 0.0f, 0.0f},
                           .leftHand = {-0.32f, 0.25f, 0.25f},
                           .rightHand = {0.18f, 0.55f, 0.34f},
                           .leftFoot = {-0.12f, 0.085f, 0.02f},
                           .rightFoot = {0.13f, 0.085f, 0.1f},
                           .knees = 0.3f};
    // The sprawl is given twice to keep him down for the first 0.08, about a tenth of a second.
    // The empty stance is the one at ease; he has reached it at 0.82 and holds it to the end.
    return {{0.0f, OnRoad(kSprawled)},  {0.08f, OnRoad(kSprawled)}, {0.3f, OnRoad(sitting)},
            {0.54f, OnRoad(squatting)}, {0.82f, OnRoad({})},        {1.0f, OnRoad({})}};
}

}  // namespace

Motion Pulled() {
    // A rider's "BikeStatus" is still that of riding, and he starts from the saddle.
    constexpr float kRider = 2.0f;
    // Getting up starts from the road whatever he was pulled from, so one clip serves both values
    // of "BikeStatus".
    const AnimClip standUp = Keyed(kStandUpSeconds, StandUp());
    // The riding stance counts from the bike's seat point, so it is shifted to the root of the
    // sequence first. That has to happen before Dragged, which reads the height of the hips. The
    // stance at the wheel goes in unshifted.
    return Motion::Choice(
        "PulledStatus", "BikeStatus",
        {{{1.0f, 0.0f}, Keyed(kPulledSeconds, Dragged(kAtTheWheel))},
         {{1.0f, kRider}, Keyed(kPulledSeconds, Dragged(kRiding.Shifted(kUp * (Seating::kBikeDrop - kHover))))},
         {{2.0f, 0.0f}, standUp},
         {{2.0f, kRider}, standUp}});
}

}  // namespace Corvid::Content::Motions
