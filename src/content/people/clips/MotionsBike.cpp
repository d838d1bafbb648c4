#include "content/people/clips/Motions.h"
#include "content/people/clips/Seated.h"

// The keys are those of the bike's left side. While getting on and off the root is on the road, and the sequences glide
// it between the stand point and the bike from 0.4 of the clip on.

namespace Corvid::Content::Motions {
namespace {

constexpr float kMountSeconds = 0.85f;
constexpr float kPullSeconds = 1.0f;

Stance Mounted() {
    return kRiding.Shifted(kUp * Seating::kBikeDrop);
}

/// The right leg is swung out behind, with the bike `aside` metres to the right of the root.
Stance LegOver(float aside, Vec3 foot) {
    return Mounted().With([&](Stance& s) {
        s.hips = {aside * 0.45f - 0.12f, 0.94f, 0.02f};
        s.pelvis = {42.0f, 20.0f, 18.0f};
        s.chest = {8.0f, 0.0f, -26.0f};
        s.leftHand.x += aside;
        s.rightHand.x += aside * 0.7f;
        s.leftFoot = {aside * 0.45f - 0.28f, 0.1f, 0.05f};
        s.rightFoot = foot;
        s.rightAnkle = {80.0f, 20.0f, 0.0f};
    });
}

StanceKeys Mount() {
    return {{0.0f, {}},
            {0.38f, LegOver(Seating::kBikeAside, {0.2f, 0.75f, -0.68f})},
            {0.64f, LegOver(0.0f, {0.35f, 0.9f, -0.55f})},
            {1.0f, Mounted()}};
}

StanceKeys Dismount() {
    return {{0.0f, Mounted()},
            {0.34f, LegOver(0.0f, {0.25f, 0.95f, -0.6f})},
            {0.58f, LegOver(Seating::kBikeAside, {0.15f, 0.55f, -0.6f})},
            {0.85f, {}},
            {1.0f, {}}};
}

StanceKeys PullRiderOff() {
    const Stance grabbing{.hips = {0.02f, 0.9f, 0.05f},
                          .pelvis = {4.0f, 30.0f, 0.0f},
                          .chest = {12.0f, 35.0f, 0.0f},
                          .head = {8.0f, 65.0f, 0.0f},
                          .leftHand = {0.38f, 1.28f, 0.36f},
                          .rightHand = {0.42f, 1.25f, 0.08f},
                          .leftFoot = {-0.1f, 0.085f, 0.2f},
                          .rightFoot = {0.12f, 0.085f, -0.14f},
                          .rightAnkle = {0.0f, 50.0f, 0.0f}};
    const Stance flinging = grabbing.With([](Stance& s) {
        s.hips = {-0.12f, 0.85f, 0.02f};
        s.pelvis.y = 65.0f;
        s.chest = {24.0f, 62.0f, 0.0f};
        s.head = {25.0f, 135.0f, 0.0f};
        s.leftHand = {0.32f, 0.98f, -0.4f};
        s.rightHand = {0.02f, 0.95f, -0.55f};
    });
    return {{0.0f, {}}, {0.2f, grabbing}, {0.3f, grabbing}, {0.62f, flinging}, {1.0f, {}}};
}

}  // namespace

Motion DriveBike() {
    return Motion::Choice("BikeStatus", {{{1.0f}, Keyed(kMountSeconds, Mount())},
                                         {{2.0f}, Held(kRiding, kSitSeconds)},
                                         {{3.0f}, Keyed(kMountSeconds, Dismount())},
                                         {{4.0f}, Keyed(kMountSeconds, Mirrored(Mount()))},
                                         {{5.0f}, Keyed(kPullSeconds, PullRiderOff())},
                                         {{6.0f}, Keyed(kPullSeconds, Mirrored(PullRiderOff()))}});
}

}  // namespace Corvid::Content::Motions
