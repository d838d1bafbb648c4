/*
 * Builds the clips for holding, aiming and reloading guns, for fist fights, and for being hit or
 * frightened. Gun stances all come from Armed, which places both wrists from one grip of the gun,
 * so the left hand follows however the gun is tilted. Punches are described for the right hand as
 * a Blow and mirrored for the left; they start and end in the guard that Guard sways about. The
 * variants of punches and flinches are chosen by a controller parameter.
 */
#include "content/people/clips/Motions.h"
#include "content/people/clips/Stance.h"

namespace Corvid::Content::Motions {
namespace {

constexpr Vec3 kElbowDown{0.45f, -1.0f, -0.25f};
constexpr Vec3 kElbowOut{1.0f, -0.1f, -0.3f};
constexpr Vec3 kBracedHips{0.0f, 0.925f, 0.0f};

constexpr float kPunchSeconds = 0.46f;
constexpr float kImpact = 0.38f;
constexpr float kReloadSeconds = 1.4f;

/// The right hand holds a gun at `gun`, and the left is at `support` in the gun's space.
Stance Armed(const Grip& gun, const Grip& support, Vec3 chest = {}, Vec3 head = {}) {
    // The angles are simply added, not composed as rotations. A pistol held at {-52, 14, 0} with a
    // support turn of {0, 28, 0} gives {-52, 42, 0}. The left wrist's angles are mirrored, so yaw
    // and roll change sign below.
    const Vec3 leftTurn = gun.turn + support.turn;
    return {.chest = chest,
            .head = head,
            .leftHand = Grip{gun.AsPose().ToOuter(support.at), leftTurn}.Wrist(kLeftSide).position,
            .rightHand = gun.Wrist(kRightSide).position,
            .leftElbow = kElbowDown,
            .rightElbow = {0.6f, -0.7f, -0.6f},
            .leftWrist = {leftTurn.x, -leftTurn.y, -leftTurn.z},
            .rightWrist = gun.turn,
            .gripping = 1.0f};
}

constexpr Stance kGuard{.hips = kBracedHips,
                        .chest = {9.0f, 18.0f, 0.0f},
                        .head = {7.0f, 0.0f, 0.0f},
                        .leftHand = {-0.1f, 1.36f, 0.38f},
                        .rightHand = {0.14f, 1.34f, 0.22f},
                        .leftElbow = kElbowDown,
                        .rightElbow = kElbowDown};

/// One blow, thrown with the right hand.
struct Blow {
    Vec3 windUp;
    Vec3 impact;
    Vec3 elbow;
    Vec3 chestBefore;
    Vec3 chestAfter;
};

constexpr Blow kStraight{
    {0.25f, 1.32f, 0.04f}, {0.04f, 1.42f, 0.78f}, kElbowOut, {4.0f, 32.0f, 0.0f}, {20.0f, -42.0f, 0.0f}};
constexpr Blow kHook{
    {0.48f, 1.32f, 0.1f}, {-0.02f, 1.42f, 0.6f}, {1.0f, 0.2f, -0.1f}, {6.0f, 42.0f, -6.0f}, {16.0f, -52.0f, 6.0f}};
constexpr Blow kUppercut{
    {0.26f, 1.0f, 0.16f}, {0.04f, 1.56f, 0.5f}, {0.2f, -1.0f, 0.1f}, {22.0f, 36.0f, -8.0f}, {-2.0f, -38.0f, 6.0f}};

AnimClip Punch(const Blow& blow, bool withLeft) {
    const auto posed = [&](Vec3 fist, Vec3 chest, Vec3 otherFist) {
        const Stance stance{.hips = kBracedHips,
                            .chest = chest,
                            .head = {8.0f, chest.y * 0.15f, 0.0f},
                            .leftHand = otherFist,
                            .rightHand = fist,
                            .leftElbow = kElbowDown,
                            .rightElbow = blow.elbow};
        // Mirrors the whole stance, chest and free hand included. The guard at either end of the
        // clip is not mirrored, so blows from both sides join it alike.
        return withLeft ? stance.Mirrored() : stance;
    };
    const Stance landed = posed(blow.impact, blow.chestAfter, {-0.17f, 1.32f, 0.2f});
    // The fist stays out from 0.38 to 0.52, about 0.06 s, so the blow can be seen and the check
    // for a hit at 0.38 finds the arm stretched. The sound is sent 0.08 of the clip earlier,
    // roughly 0.04 s.
    return Keyed(kPunchSeconds, {{0.0f, kGuard},
                                 {0.16f, posed(blow.windUp, blow.chestBefore, {-0.08f, 1.36f, 0.4f})},
                                 {kImpact, landed},
                                 {0.52f, landed},
                                 {1.0f, kGuard}})
        .Send(kImpact - 0.08f, "PlaySFX")
        .Send(kImpact, "CheckForHit");
}

/// The gun goes to `gun`, and the left hand visits `stops`, given in the gun's space.
AnimClip Reload(const Handling& handling, const Grip& gun, const std::vector<Vec3>& stops) {
    const Stance ready = Armed(handling.held, handling.support);
    StanceKeys keys{{0.0f, ready}};
    for (const Vec3 stop : stops) {
        // Spreads the stops evenly between the two ready stances. The key count before adding is
        // the stop's number: six stops fall at 1/7 to 6/7, or 0.2 s apart. With no stops the clip
        // just stays ready.
        const float at = static_cast<float>(keys.size()) / static_cast<float>(stops.size() + 1);
        keys.push_back({at, Armed(gun, {stop, {0.0f, 60.0f, 0.0f}}, {5.0f, 8.0f, 0.0f}, {22.0f, -4.0f, 0.0f})});
    }
    // Ends as it began, in the stance that Hold keeps for the same handling, so the gun returns
    // without a jump.
    keys.push_back({1.0f, ready});
    return Keyed(kReloadSeconds, keys);
}

// The blow shows fully after a quarter of the clip, 0.09 s, and the body takes the other three
// quarters to recover.
AnimClip Flinch(Vec3 chest, Vec3 head) {
    return Keyed(0.36f, {{0.0f, {}}, {0.25f, {.chest = chest, .head = head}}, {1.0f, {}}});
}

}  // namespace

Motion Hold(const Handling& handling) {
    return Held(Armed(handling.held, handling.support));
}

Motion Aim(const Handling& handling) {
    // The chest yaws by the blade angle to bring the left shoulder forward, and the head tilts by
    // a fifth of it: 38 degrees give a tilt of -7.6.
    return Held(
        Armed(handling.aimed, handling.support, {7.0f, handling.blade, 0.0f}, {5.0f, 0.0f, -handling.blade * 0.2f}));
}

Motion Guard() {
    return Cycle(0.8f, [](float t) {
        return kGuard.With([&](Stance& s) {
            // The three waves are out of step, so that the chest and the fists do not bob as one
            // piece.
            s.chest.x += 1.5f * Wave(t);
            s.leftHand.y += 0.015f * Wave(t + 0.2f);
            s.rightHand.y += 0.015f * Wave(t + 0.4f);
        });
    });
}

Motion Punches() {
    return Motion::Choice("punchRandom", {{{0.0f}, Punch(kStraight, true)},
                                          {{1.0f}, Punch(kStraight, false)},
                                          {{2.0f}, Punch(kHook, true)},
                                          {{3.0f}, Punch(kHook, false)},
                                          {{4.0f}, Punch(kUppercut, false)}});
}

Motion RifleReload() {
    constexpr Vec3 kMagazine{-0.02f, -0.06f, 0.08f}, kPouch{-0.25f, -0.3f, -0.06f}, kBolt{-0.04f, 0.11f, 0.06f};
    // Takes the old magazine to the pouch, brings a new one from 0.09 below its place and pushes
    // it 0.02 past it, then draws the bolt back by 0.06.
    return Reload(
        kHandlings[1], {{0.1f, 1.2f, 0.3f}, {-22.0f, -32.0f, -18.0f}},
        {kMagazine, kPouch, kMagazine - kUp * 0.09f, kMagazine + kUp * 0.02f, kBolt + kForward * 0.06f, kBolt});
}

Motion RocketReload() {
    constexpr Vec3 kMouth{0.0f, 0.12f, 0.42f}, kPouch{-0.36f, -0.12f, 0.12f};
    // The hand dips into the pouch, then comes to 0.2 ahead of the mouth, so that the rocket
    // slides in backwards along the barrel.
    return Reload(kHandlings[3], {{0.2f, 0.98f, 0.12f}, {-42.0f, -35.0f, 0.0f}},
                  {kPouch, kPouch - kUp * 0.06f, kMouth + kForward * 0.2f, kMouth});
}

Motion Flinches() {
    return Motion::Choice("damageRandom", {{{0.0f}, Flinch({-16.0f, 8.0f, 0.0f}, {-26.0f, 0.0f, 6.0f})},
                                           {{1.0f}, Flinch({26.0f, 10.0f, 0.0f}, {30.0f, 0.0f, 0.0f})},
                                           {{2.0f}, Flinch({-4.0f, 30.0f, -10.0f}, {-6.0f, 42.0f, -16.0f})}});
}

Motion Fright() {
    constexpr Stance kCower{.chest = {22.0f, 0.0f, 0.0f},
                            .head = {20.0f, 0.0f, 0.0f},
                            .leftHand = {-0.19f, 1.66f, 0.08f},
                            .rightHand = {0.19f, 1.66f, 0.08f},
                            .leftElbow = {0.6f, -0.4f, 1.0f},
                            .rightElbow = {0.6f, -0.4f, 1.0f},
                            .carried = 1.0f};
    // Hands spread and body thrown back for the first 0.15 s, before the arms close over the head.
    const Stance startled = kCower.With([](Stance& s) {
        s.chest.x = s.head.x = -10.0f;
        s.rightHand = {0.32f, 1.45f, 0.24f};
        s.leftHand = kLeftSide(s.rightHand);
        s.leftElbow = s.rightElbow = kElbowDown;
    });
    const Stance glancing = kCower.With([](Stance& s) { s.head.y = s.chest.y = 22.0f; });
    return Keyed(1.0f, {{0.0f, startled}, {0.15f, startled}, {0.35f, kCower}, {0.7f, glancing}, {1.0f, kCower}});
}

}  // namespace Corvid::Content::Motions
