/*
 * Builds the clips of people getting into, sitting in and getting out of cars, and picks one by
 * the value of a controller parameter. The stances are keyed for one side, and Mirrored supplies
 * the other. Clips that follow one another share a stance where they meet: opening ends with the
 * door held open, where getting in begins; getting in ends reaching for the door, where shutting
 * begins; and getting out starts at the wheel and ends at the open door. Change such a stance in
 * both clips, or the body will jump between them.
 */
#include "content/people/clips/Motions.h"
#include "content/people/clips/Seated.h"

// The keys are those of a left-hand door. At the stand point the car is ahead and the door opens on the person's left;
// the sequences turn and glide the root from 0.3 of a clip on, and swing the door at the times noted.

namespace Corvid::Content::Motions {
namespace {

constexpr float kOpenSeconds = 0.6f;
constexpr float kGetInSeconds = 0.7f;
constexpr float kSlideAcrossSeconds = 0.9f;
constexpr float kShutSeconds = 0.5f;
constexpr float kGetOutSeconds = 0.85f;
constexpr float kPushShutSeconds = 0.75f;

// The stand point is 0.5 out from the door's skin and 0.18 behind its rear edge. The left wrist,
// 0.28 to the side and 0.42 ahead, is therefore 0.1 along the door and 0.08 short of its skin. The
// root is on the road here, so the handle's height can be used as it is.
constexpr Stance kAtHandle{.hips = {-0.03f, 0.92f, 0.03f},
                           .pelvis = {6.0f, 0.0f, 0.0f},
                           .chest = {16.0f, 6.0f, 0.0f},
                           .head = {22.0f, -20.0f, 0.0f},
                           .leftHand = {-0.28f, Seating::kDoorHandleHeight + 0.05f, 0.42f},
                           .rightHand = {0.27f, 0.86f, 0.06f}};

constexpr Stance kDoorHeldOpen{.hips = {0.0f, 0.935f, -0.02f},
                               .pelvis = {0.0f, -12.0f, 0.0f},
                               .chest = {5.0f, -22.0f, 0.0f},
                               .head = {14.0f, -25.0f, 0.0f},
                               .leftHand = {-0.5f, 0.97f, -0.1f},
                               .rightHand = {0.22f, 0.88f, 0.16f}};

/// Facing forward, with the car on the right.
constexpr Stance kDucking{.hips = {0.04f, 0.8f, 0.08f},
                          .pelvis = {12.0f, 10.0f, 0.0f},
                          .chest = {26.0f, 10.0f, -10.0f},
                          .head = {15.0f, 25.0f, 0.0f},
                          .leftHand = {-0.2f, 0.95f, 0.5f},
                          .rightHand = {0.42f, 1.0f, 0.42f},
                          .leftFoot = {-0.1f, 0.085f, 0.12f},
                          .rightFoot = {0.3f, 0.34f, 0.42f}};

// The root is on its way from the road to the seat point by now, so the left foot, still outside,
// lies slightly below it.
constexpr Stance kHalfIn{.hips = {0.0f, 0.43f, 0.16f},
                         .pelvis = {0.0f, -10.0f, 0.0f},
                         .chest = {36.0f, 0.0f, -8.0f},
                         .head = {24.0f, 5.0f, 0.0f},
                         .leftHand = {-0.35f, 0.7f, 0.55f},
                         .rightHand = {0.35f, 0.66f, 0.55f},
                         .leftFoot = {-0.42f, -0.04f, 0.42f},
                         .rightFoot = {0.22f, 0.22f, 0.72f},
                         .rightAnkle = {-20.0f, 8.0f, 0.0f}};

// Serves both ways, late in getting in and early in getting out. The left ankle is lifted to 0.24,
// against 0.1 for a foot resting on the floor.
Stance WithFootOut() {
    return kAtTheWheel.With([](Stance& s) {
        s.chest = {24.0f, -10.0f, 4.0f};
        s.leftHand = {-0.4f, 0.55f, 0.35f};
        s.leftFoot = {-0.4f, 0.24f, 0.55f};
    });
}

// Sitting, with the left wrist `aside` metres out towards the door. The chest leans further the
// longer the reach: 0.48 gives 70 * 0.12 = 8.4 degrees, and 0.76 gives 28. Below 0.36 the lean
// would change sides.
Stance ReachingOut(float aside) {
    return kAtTheWheel.With([&](Stance& s) {
        s.chest = {22.0f, -15.0f, 70.0f * (aside - 0.36f)};
        s.head = {5.0f, -40.0f, 0.0f};
        s.leftHand = {-aside, 0.55f, 0.25f};
    });
}

/// The door swings from 0.6.
StanceKeys OpenDoor() {
    // The hand stays on the handle from 0.45 to 0.58, so that it has hold of the door just before
    // the swing begins.
    return {{0.0f, {}}, {0.45f, kAtHandle}, {0.58f, kAtHandle}, {0.88f, kDoorHeldOpen}, {1.0f, kDoorHeldOpen}};
}

// The right foot goes in first and the left follows after 0.82. The last key already reaches for
// the door, as ShutFromInside begins that way.
StanceKeys GetIn() {
    return {
        {0.0f, kDoorHeldOpen}, {0.3f, kDucking}, {0.56f, kHalfIn}, {0.82f, WithFootOut()}, {1.0f, ReachingOut(0.48f)}};
}

/// The door swings from 0.5.
StanceKeys ShutFromInside() {
    // The reach is longest at 0.42, shortly before the door moves, and then shrinks from 0.76 to
    // 0.42 as the hand brings the door in.
    return {{0.0f, ReachingOut(0.48f)}, {0.42f, ReachingOut(0.76f)}, {0.82f, ReachingOut(0.42f)}, {1.0f, kAtTheWheel}};
}

/// The door swings from 0.1. The root turns to the car on its way out, which the body at first undoes.
StanceKeys GetOut() {
    // The pelvis is turned 70 degrees to the left, against the root's turn towards the car. The
    // ankles' yaws have opposite signs because they count outwards on each side, so both feet
    // point left.
    const Stance rising{.hips = {-0.1f, 0.62f, 0.0f},
                        .pelvis = {10.0f, -70.0f, 0.0f},
                        .chest = {34.0f, -10.0f, 0.0f},
                        .head = {15.0f, -85.0f, 0.0f},
                        .leftHand = {-0.5f, 0.8f, -0.12f},
                        .rightHand = {-0.2f, 0.7f, 0.42f},
                        .leftFoot = {-0.26f, 0.02f, -0.2f},
                        .rightFoot = {-0.2f, 0.25f, 0.32f},
                        .leftAnkle = {0.0f, 70.0f, 0.0f},
                        .rightAnkle = {0.0f, -60.0f, 0.0f}};
    return {{0.0f, kAtTheWheel}, {0.1f, ReachingOut(0.44f)}, {0.24f, ReachingOut(0.68f)}, {0.36f, WithFootOut()},
            {0.62f, rising},     {1.0f, kDoorHeldOpen}};
}

/// The door swings from 0.2, and the sequences let go at 0.5.
StanceKeys PushShut() {
    // The same reach as at the handle with the wrist 0.1 higher, at 1.03 above the road, since the
    // palm pushes here and does not grasp.
    const Stance pushed = kAtHandle.With([](Stance& s) { s.leftHand.y += 0.1f; });
    return {{0.0f, kDoorHeldOpen}, {0.16f, kDoorHeldOpen}, {0.45f, pushed}, {1.0f, {}}};
}

// Starts and ends with the door held open, so it fits between opening the door and getting in. The
// grip is held from 0.2 to 0.3 before the body turns left, further with each key, and throws the
// driver behind it.
StanceKeys PullDriverOut() {
    const Stance grabbing{.hips = {-0.08f, 0.84f, 0.1f},
                          .pelvis = {20.0f, -20.0f, 0.0f},
                          .chest = {28.0f, -12.0f, 0.0f},
                          .head = {15.0f, -30.0f, 0.0f},
                          .leftHand = {-0.5f, 0.98f, 0.66f},
                          .rightHand = {-0.26f, 1.0f, 0.8f},
                          .leftFoot = {-0.2f, 0.085f, 0.26f},
                          .rightFoot = {0.14f, 0.085f, -0.15f}};
    const Stance heaving{.hips = {0.14f, 0.84f, -0.05f},
                         .pelvis = {5.0f, -50.0f, 0.0f},
                         .chest = {12.0f, -35.0f, 0.0f},
                         .head = {20.0f, -80.0f, 0.0f},
                         .leftHand = {-0.28f, 0.98f, -0.12f},
                         .rightHand = {-0.28f, 1.0f, 0.14f},
                         .leftFoot = {0.05f, 0.12f, -0.2f},
                         .rightFoot = {0.16f, 0.085f, 0.14f},
                         .leftAnkle = {0.0f, 60.0f, 0.0f},
                         .rightAnkle = {0.0f, -35.0f, 0.0f}};
    const Stance flinging = heaving.With([](Stance& s) {
        s.chest = {22.0f, -62.0f, 0.0f};
        s.head.y = -125.0f;
        s.leftHand = {0.0f, 0.95f, -0.62f};
        s.rightHand = {-0.3f, 0.95f, -0.45f};
    });
    return {{0.0f, kDoorHeldOpen}, {0.2f, grabbing},  {0.3f, grabbing},
            {0.58f, heaving},      {0.78f, flinging}, {1.0f, kDoorHeldOpen}};
}

}  // namespace

// The numbers are the values of CarStatus that choose a clip, so they must agree with whatever
// sets it. From 7 to 9 the way in is mirrored for a right-hand door, with 0.9 s instead of 0.7 s
// for getting in, and 11 is the mirrored way out.
Motion DriveCar() {
    return Motion::Choice("CarStatus", {{{1.0f}, Keyed(kOpenSeconds, OpenDoor())},
                                        {{2.0f}, Keyed(kGetInSeconds, GetIn())},
                                        {{3.0f}, Keyed(kShutSeconds, ShutFromInside())},
                                        {{4.0f}, Held(kAtTheWheel, kSitSeconds)},
                                        {{5.0f}, Keyed(kGetOutSeconds, GetOut())},
                                        {{6.0f}, Keyed(kPushShutSeconds, PushShut())},
                                        {{7.0f}, Keyed(kOpenSeconds, Mirrored(OpenDoor()))},
                                        {{8.0f}, Keyed(kSlideAcrossSeconds, Mirrored(GetIn()))},
                                        {{9.0f}, Keyed(kShutSeconds, Mirrored(ShutFromInside()))},
                                        {{10.0f}, Keyed(1.0f, PullDriverOut())},
                                        {{11.0f}, Keyed(kGetOutSeconds, Mirrored(GetOut()))}});
}

// Follows the same steps as a driver, all at a right-hand door, and so mirrored. PasStatus counts
// from 0, whereas CarStatus counts from 1.
Motion Passenger() {
    const Stance handsInLap = kAtTheWheel.With([](Stance& s) {
        s.rightHand = {0.15f, 0.4f, 0.2f};
        // Mirrors the right hand, which must therefore be set first.
        s.leftHand = kLeftSide(s.rightHand);
    });
    // Value 3 begins at the wheel, near where shutting the door leaves the body, and only then
    // lowers the hands to the lap.
    return Motion::Choice("PasStatus", {{{0.0f}, Keyed(kOpenSeconds, Mirrored(OpenDoor()))},
                                        {{1.0f}, Keyed(kGetInSeconds, Mirrored(GetIn()))},
                                        {{2.0f}, Keyed(kShutSeconds, Mirrored(ShutFromInside()))},
                                        {{3.0f}, Keyed(2.0f * kSitSeconds, {{0.0f, kAtTheWheel}, {1.0f, handsInLap}})},
                                        {{4.0f}, Keyed(kGetOutSeconds, Mirrored(GetOut()))},
                                        {{5.0f}, Keyed(kPushShutSeconds, Mirrored(PushShut()))}});
}

}  // namespace Corvid::Content::Motions
