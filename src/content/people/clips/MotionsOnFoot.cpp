/*
 * Builds the motions of a person who stands, walks, crouches, aims, swims, falls or burns. The
 * poses written out here are functions from a phase of 0 to 1 to a Stance, and Cycle makes a loop
 * of each; the steps come from Gait values by way of Clip. The public functions set these clips at
 * places along the input parameters for Motion::Blend, or return a single clip. A pose function
 * has to end where it began, so the waves in it run a whole number of times per loop.
 */
#include "content/people/Pace.h"
#include "content/people/clips/Gait.h"
#include "content/people/clips/Motions.h"

namespace Corvid::Content::Motions {
namespace {

// The speed is a share of the run's, so the division in Locomotion gives kStrollShare back as the
// place of this clip. Fields that are not named keep Gait's defaults.
constexpr Gait kStroll{
    .speed = Pace::kRun * Pace::kStrollShare, .seconds = 1.12f, .height = 0.947f, .bounce = 0.011f, .lift = 0.045f};
constexpr Gait kStride{.speed = Pace::kRun * 0.32f,
                       .seconds = 0.88f,
                       .planted = 0.57f,
                       .height = 0.932f,
                       .bounce = 0.02f,
                       .lift = 0.06f,
                       .lean = 4.0f,
                       .twist = 7.0f,
                       .swing = 27.0f,
                       .elbow = 28.0f};
// Jog, run and sprint have a planted share below one half and a negative bounce; stride and sneak
// have a share above one half and a positive bounce.
constexpr Gait kJog{.speed = Pace::kRun * 0.55f,
                    .seconds = 0.74f,
                    .planted = 0.37f,
                    .height = 0.92f,
                    .bounce = -0.028f,
                    .lift = 0.19f,
                    .lean = 9.0f,
                    .twist = 7.0f,
                    .swing = 30.0f,
                    .elbow = 80.0f,
                    .track = {0.07f, 0.0f, 0.0f}};
constexpr Gait kRun{.speed = Pace::kRun,
                    .seconds = 0.66f,
                    .planted = 0.26f,
                    .height = 0.915f,
                    .bounce = -0.035f,
                    .lift = 0.35f,
                    .lean = 14.0f,
                    .twist = 9.0f,
                    .swing = 44.0f,
                    .elbow = 88.0f,
                    .track = {0.065f, 0.0f, 0.0f}};
constexpr Gait kSprint{.speed = Pace::kSprint,
                       .seconds = 0.56f,
                       .planted = 0.22f,
                       .height = 0.895f,
                       .bounce = -0.03f,
                       .lift = 0.46f,
                       .lean = 24.0f,
                       .twist = 11.0f,
                       .swing = 60.0f,
                       .elbow = 88.0f,
                       .track = {0.06f, 0.0f, 0.0f}};
// Crouch blends this with Squat, whose hips are at 0.56, so a height of 0.66 raises the body by
// about 0.1 as it sets off.
constexpr Gait kSneak{.speed = Pace::kCrouch,
                      .seconds = 0.78f,
                      .planted = 0.55f,
                      .height = 0.66f,
                      .bounce = 0.012f,
                      .lift = 0.09f,
                      .lean = 36.0f,
                      .twist = 4.0f,
                      .swing = 16.0f,
                      .elbow = 105.0f,
                      .track = {0.12f, 0.0f, 0.0f}};

/// Officers run a fifth faster than others.
constexpr float kHurry = 1.2f;

AnimClip Idle() {
    return Cycle(5.0f, [](float t) {
        // The breath runs twice per loop. A factor that is not whole, such as 1.5, would make the
        // pose jump where the loop closes.
        const float shift = Wave(t), breath = Wave(2.0f * t);
        // The chest turns against the pelvis, so 2 degrees one way and 3 back leave the shoulders
        // about 1 degree the other way. The head's wave is 0.15 of a loop ahead, which is 0.75 of
        // the 5 seconds. As `carried` is 1, the hands follow the breathing chest.
        return Stance{.hips = {0.018f * shift, 0.954f + 0.001f * breath, 0.0f},
                      .pelvis = {0.0f, 2.0f * shift, 2.0f * shift},
                      .chest = {-1.2f * breath, -3.0f * shift, -3.0f * shift},
                      .head = {1.0f + breath, 7.0f * Wave(t + 0.15f), 0.0f},
                      .leftHand = {-0.26f, 0.875f, 0.045f + 0.008f * shift},
                      .rightHand = {0.26f, 0.875f, 0.035f - 0.008f * shift},
                      .leftFoot = {-0.125f, 0.085f, 0.03f},
                      .rightFoot = {0.125f, 0.085f, -0.03f},
                      .carried = 1.0f};
    });
}

// `lean` pitches the chest and `tilt` the pelvis below it, so the two add up: Crouch's 18 and 14
// bend the upper trunk by 32 degrees, while aiming passes zeros to stay upright. The right ankle
// is higher and pitched by 35 degrees because that heel is off the ground.
AnimClip Squat(float lean, float tilt) {
    return Cycle(2.5f, [=](float t) {
        return Stance{.hips = {0.0f, 0.56f + 0.005f * Wave(t), -0.1f},
                      .pelvis = {tilt, 0.0f, 0.0f},
                      .chest = {lean + Wave(t), 0.0f, 0.0f},
                      .leftHand = {-0.22f, 0.62f, 0.36f},
                      .rightHand = {0.24f, 0.56f, 0.28f},
                      .leftFoot = {-0.16f, 0.085f, 0.14f},
                      .rightFoot = {0.15f, 0.15f, -0.2f},
                      .rightAnkle = {35.0f, 10.0f, 0.0f},
                      .knees = 0.2f};
    });
}

AnimClip Braced() {
    return Cycle(2.5f, [](float t) {
        // The hands stay at Stance's defaults. The empty left ankle is needed to point that foot
        // straight ahead, as the default turns it out by 8 degrees.
        return Stance{.hips = {0.0f, 0.925f + 0.004f * Wave(t), 0.0f},
                      .leftFoot = {-0.15f, 0.085f, 0.17f},
                      .rightFoot = {0.17f, 0.085f, -0.17f},
                      .leftAnkle = {},
                      .rightAnkle = {0.0f, 35.0f, 0.0f}};
    });
}

Stance Treading(float t) {
    // The two waves are a quarter of a loop apart, so each foot, which takes its height from one
    // and its depth from the other, goes round an ellipse instead of along a line. The feet are
    // half a loop apart.
    const float scull = Wave(t), kick = Wave(t + 0.25f);
    // The pose is written for a water surface at 0.9, with the hands 0.08 below it. The shift at
    // the end brings that level to kSwimDepth, hands and feet included.
    const float lift = Pace::kSwimDepth - 0.9f;
    return Stance{.hips = {0.0f, 0.47f + 0.02f * kick, -0.1f},
                  .pelvis = {14.0f, 0.0f, 0.0f},
                  .leftHand = {-0.42f - 0.12f * scull, 0.82f, 0.28f - 0.1f * scull},
                  .rightHand = {0.42f + 0.12f * scull, 0.82f, 0.28f - 0.1f * scull},
                  .leftFoot = {-0.16f, -0.15f + 0.12f * kick, -0.2f + 0.15f * scull},
                  .rightFoot = {0.16f, -0.15f - 0.12f * kick, -0.2f - 0.15f * scull},
                  .leftAnkle = {45.0f, 8.0f, 0.0f},
                  .rightAnkle = {45.0f, 8.0f, 0.0f}}
        .Shifted(kUp * lift);
}

Stance Crawling(float t) {
    const float surface = Pace::kSwimDepth;
    // The path of the right hand. At phase 0 it is furthest ahead, at z 0.76; at 0.25 it pulls
    // 0.33 below the surface; at 0.5 it is furthest back, at z -0.16; at 0.75 it returns 0.21
    // above the water.
    const auto stroke = [&](float phase) {
        return Vec3{0.3f - 0.1f * Wave(phase + 0.25f) - 0.08f * Wave(phase), surface - 0.06f - 0.27f * Wave(phase),
                    0.3f + 0.46f * Wave(phase + 0.25f)};
    };
    const float kick = Wave(2.0f * t);
    // With the pelvis pitched by 80 degrees, the chest's y turn rolls the shoulders about the long
    // axis of the body. The head counts from the model, not the trunk, so 22 degrees keeps the
    // face ahead. The left hand mirrors the same stroke, half a loop away from the right.
    return {.hips = {0.0f, surface - 0.14f, -0.15f},
            .pelvis = {80.0f, 0.0f, 0.0f},
            .chest = {-10.0f, 26.0f * Wave(t + 0.05f), 0.0f},
            .head = {22.0f, 12.0f * Wave(t), 0.0f},
            .leftHand = kLeftSide(stroke(t)),
            .rightHand = stroke(t + 0.5f),
            .leftFoot = {-0.1f, surface - 0.2f + 0.14f * kick, -0.98f},
            .rightFoot = {0.1f, surface - 0.2f - 0.14f * kick, -0.98f},
            .leftAnkle = {135.0f, 0.0f, 0.0f},
            .rightAnkle = {135.0f, 0.0f, 0.0f},
            .leftElbow = {1.0f, 0.0f, -0.7f},
            .rightElbow = {1.0f, 0.0f, -0.7f}};
}

}  // namespace

// Places on the "vertical" axis are shares of the running speed: 0 is idle, the stride is at 0.32,
// the jog at 0.55 and the run at 1. The run's clip appears again at kHurry, with that factor as
// the option's third value.
Motion Locomotion() {
    std::vector<Motion::Option> options{{{0.0f}, Idle()}, {{kHurry}, kRun.Clip(), kHurry}};
    for (const Gait& gait : {kStroll, kStride, kJog, kRun}) options.push_back({{gait.speed / Pace::kRun}, gait.Clip()});
    return Motion::Blend("vertical", std::move(options));
}

Motion Sprint() {
    return kSprint.Clip();
}

// The same sneak clip stands at 0.25 and at 1, so between them the pose stays the same and only
// the third value differs. Below 0.25 it blends into the squat.
Motion Crouch() {
    constexpr float kCreep = 0.25f;
    const AnimClip sneak = kSneak.Clip();
    return Motion::Blend("vertical", {{{0.0f}, Squat(18.0f, 14.0f)}, {{kCreep}, sneak, kCreep}, {{1.0f}, sneak}});
}

// Puts a still pose in the middle and eight gaits in a ring around it, one for every 45 degrees of
// heading. They share one speed, and the crouched set differs in the height of its steps and in
// the pose in the middle.
Motion AimedSteps(bool crouched) {
    // An aiming person moves at full pace however far the stick is pushed.
    constexpr float kStickReach = 0.4f;
    constexpr int kDirections = 8;
    std::vector<Motion::Option> options{{{}, crouched ? Squat(0.0f, 0.0f) : Braced()}};
    for (int i = 0; i < kDirections; ++i) {
        const float heading = 360.0f * static_cast<float>(i) / kDirections;
        const Vec3 way = Quat::Yaw(heading) * kForward;
        // Sideways steps are quicker and less planted: `way.x` of 1 gives 0.52 seconds and 0.42,
        // against 0.62 and 0.5 straight ahead. The foot rolls only on headings with a forward
        // part. The z of the track is 0 straight ahead and -0.13 straight sideways, and is the
        // same for opposite headings, since both factors change sign.
        const Gait steps{.speed = Pace::kAim,
                         .seconds = 0.62f - 0.1f * std::abs(way.x),
                         .planted = 0.5f - 0.08f * std::abs(way.x),
                         .heading = heading,
                         .height = crouched ? 0.64f : 0.895f,
                         .bounce = 0.008f,
                         .lift = 0.08f,
                         .roll = std::max(0.0f, way.z) * 0.7f,
                         .lean = 0.0f,
                         .twist = 0.0f,
                         .track = {0.11f + 0.04f * std::abs(way.x), 0.0f, -0.13f * way.x * (way.x + 1.4f * way.z)}};
        // The x of the heading goes with "horizontal" and its z with "vertical", in the order in
        // which Blend names them. A diagonal lands at about 0.28 on both.
        options.push_back({Vec2{way.x, way.z} * kStickReach, steps.Clip()});
    }
    return Motion::Blend("horizontal", "vertical", std::move(options));
}

// Treading water is at 0 and the crawl is reached at half of the stick's way. Both poses are built
// from kSwimDepth, so the body stays at the same water level while they blend.
Motion Swim() {
    return Motion::Blend("vertical", {{{0.0f}, Cycle(1.6f, Treading)}, {{0.5f}, Cycle(1.0f, Crawling)}});
}

Motion Fall() {
    return Cycle(0.7f, [](float t) {
        // Two waves a quarter of a loop apart make the hands and feet circle, with left and right
        // at opposite points.
        const float a = Wave(t), b = Wave(t + 0.25f);
        return Stance{.pelvis = {10.0f, 0.0f, 3.0f * a},
                      .head = {20.0f, 0.0f, 0.0f},
                      .leftHand = {-0.58f, 1.55f + 0.15f * a, 0.1f + 0.18f * b},
                      .rightHand = {0.58f, 1.55f - 0.15f * a, 0.1f - 0.18f * b},
                      .leftFoot = {-0.16f, 0.3f + 0.14f * a, -0.1f + 0.2f * b},
                      .rightFoot = {0.16f, 0.3f - 0.14f * a, -0.1f - 0.2f * b},
                      .leftAnkle = {35.0f, 8.0f, 0.0f},
                      .rightAnkle = {35.0f, 8.0f, 0.0f}};
    });
}

Motion Burn() {
    return Cycle(0.9f, [](float t) {
        // Two hops and three slaps fit in a loop, so the arms and legs do not repeat in step with
        // each other, yet all of them close at its end.
        const float hop = Wave(2.0f * t), slap = Wave(3.0f * t);
        // A foot lifts only on its own half of the hop, and the other stays at 0.085. At phase
        // 0.125 the hop is 1: the left foot is at 0.335 while the hips move 0.04 to the right,
        // over the foot that stands.
        return Stance{.hips = {0.04f * hop, 0.9f, 0.0f},
                      .pelvis = {5.0f, 15.0f * Wave(t), 0.0f},
                      .chest = {12.0f + 12.0f * Wave(t + 0.3f), 30.0f * Wave(t), 8.0f * hop},
                      .head = {-10.0f, 40.0f * Wave(t + 0.1f), 0.0f},
                      .leftHand = {-0.25f - 0.1f * slap, 1.55f + 0.25f * slap, 0.22f},
                      .rightHand = {0.25f - 0.1f * slap, 1.55f - 0.25f * slap, 0.22f},
                      .leftFoot = {-0.14f, 0.085f + 0.25f * std::max(0.0f, hop), 0.0f},
                      .rightFoot = {0.14f, 0.085f + 0.25f * std::max(0.0f, -hop), 0.0f},
                      .leftElbow = {1.0f, -0.6f, 0.0f},
                      .rightElbow = {1.0f, -0.6f, 0.0f},
                      .carried = 1.0f};
    });
}

}  // namespace Corvid::Content::Motions
