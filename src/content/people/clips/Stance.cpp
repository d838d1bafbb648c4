/*
 * Turns stances into the bone rotations of a body, and sequences of stances into clips. Solve
 * works from the hips outwards: first the pelvis and trunk, then the arms from the chest and the
 * legs from the pelvis, each by way of Bend. Keyed and Cycle pick a stance for each time and solve
 * it. Between keys a Stance is blended as a plain array of floats, so every field of it has to be
 * made of floats.
 */
#include "content/people/clips/Stance.h"

#include <bit>

#include "content/people/clips/Grips.h"
#include "platform/animation/TwoBone.h"

namespace Corvid::Content {
namespace {

using Numbers = std::array<float, sizeof(Stance) / sizeof(float)>;

// A mirror across x keeps the pitch and flips the other two turns: {0, 8, 0} becomes {0, -8, 0}.
// With a sign of 1 the angles pass unchanged, which lets the limbs use it for both sides.
Vec3 MirroredTurn(Vec3 angles, float sign = -1.0f) {
    return {angles.x, angles.y * sign, angles.z * sign};
}

/// The turns, in the model's space, of two bones that hang straight down at rest.
struct Limb {
    Quat upper;
    Quat lower;
};

/// `front` is 1 for a joint that bends forward, the knee, and -1 for the elbow.
Limb Bend(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend, float front) {
    const Vec3 joint = SolveJoint(root, goal, upperLength, lowerLength, bend);
    // For a leg straight down with its knee forward this is +x. `front` flips the bend of the
    // elbow, so its hinge points the same way. The bend must not lie along the line from root to
    // goal, or there is no hinge.
    const Vec3 hinge = Cross(root - goal, bend * front).Normalized();
    // A hanging bone has its up from its lower end to its upper one. Both bones take their forward
    // from the one hinge, so the joint folds without twisting.
    const auto hanging = [&](Vec3 up) { return Quat::Look(Cross(hinge, up), up); };
    return {hanging((root - joint).Normalized()), hanging((joint - goal).Normalized())};
}

void SolveArm(const Stance& s, const BodySide& side, const Pose& chest, BodyPose& pose) {
    const bool left = side.sign < 0.0f;
    const Vec3 given = left ? s.leftHand : s.rightHand;
    // The carried goal treats the hand as fixed to a chest at rest and moves it along with the
    // real one. If the chest is at rest, both goals are the same point.
    const Vec3 goal = Lerp(given, chest.ToOuter(given - Rest::kChest), s.carried);
    const Vec3 bend = chest.rotation * side(left ? s.leftElbow : s.rightElbow);
    const Limb arm = Bend(chest.ToOuter(side(Rest::kShoulder) - Rest::kChest), goal,
                          Distance(Rest::kShoulder, Rest::kElbow), Distance(Rest::kElbow, Rest::kWrist), bend, -1.0f);
    // Bend answers in the model's space, but a bone is stored against its parent, so the parent's
    // turn is taken off.
    pose[side.upperArm] = chest.rotation.Inverse() * arm.upper;
    pose[side.lowerArm] = arm.upper.Inverse() * arm.lower;

    const Quat wrist = Quat::Euler(MirroredTurn(left ? s.leftWrist : s.rightWrist, side.sign));
    // The turn of a fist that points ahead, in the model's space or, when carried, in the chest's.
    // Taking off the forearm's turn below keeps the fist there however the arm bends.
    const Quat gripped = Lerp(Quat{}, chest.rotation, s.carried) * wrist * FistAhead();
    pose[side.hand] = Lerp(wrist, arm.lower.Inverse() * gripped, s.gripping);
}

void SolveLeg(const Stance& s, const BodySide& side, const Pose& pelvis, BodyPose& pose) {
    const bool left = side.sign < 0.0f;
    const Vec3 hip = pelvis.ToOuter(side(Rest::kHip) - Rest::kHips);
    const Vec3 goal = left ? s.leftFoot : s.rightFoot;
    const Quat foot = Quat::Euler(MirroredTurn(left ? s.leftAnkle : s.rightAnkle, side.sign));
    // Half way between the right of the pelvis and that of the foot, so the knee follows both when
    // the foot is turned out.
    const Vec3 across = (pelvis.Right() + foot * kRight).Normalized();
    // The cross product points the knee ahead, and `knees` adds a part outwards. At the default
    // 0.1 that is about 6 degrees.
    const Vec3 bend = Cross(goal - hip, across).Normalized() + across * (s.knees * side.sign);
    const Limb leg =
        Bend(hip, goal, Distance(Rest::kHip, Rest::kKnee), Distance(Rest::kKnee, Rest::kAnkle), bend, 1.0f);
    pose[side.upperLeg] = pelvis.rotation.Inverse() * leg.upper;
    pose[side.lowerLeg] = leg.upper.Inverse() * leg.lower;
    pose[side.foot] = leg.lower.Inverse() * foot;
}

/// How fast each number changes at a key. It rests at both ends, and wherever it holds or turns back.
Numbers SlopesAt(const StanceKeys& keys, std::size_t key) {
    Numbers slopes{};
    // The end keys have only one neighbour, so this must come before the two reads below.
    if (key == 0 || key + 1 == keys.size()) return slopes;
    const auto before = std::bit_cast<Numbers>(keys[key - 1].stance), here = std::bit_cast<Numbers>(keys[key].stance),
               after = std::bit_cast<Numbers>(keys[key + 1].stance);
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        const float in = (here[i] - before[i]) / (keys[key].at - keys[key - 1].at);
        const float out = (after[i] - here[i]) / (keys[key + 1].at - keys[key].at);
        // The harmonic mean stays below twice the smaller slope, which keeps the curve between its
        // keys: slopes of 1 and 3 give 1.5. If one is zero or their signs differ, the number comes
        // to rest at the key.
        if (in * out > 0.0f) slopes[i] = 2.0f * in * out / (in + out);
    }
    return slopes;
}

Stance StanceAt(const StanceKeys& keys, float time) {
    // Leaving out the first and last key keeps both `to - 1` and `to` valid, also for times at the
    // very ends. It takes at least two keys. With StandUp's keys, 0.4 lies between 0.3 and 0.54,
    // so `to` is 3.
    const std::size_t to =
        std::ranges::upper_bound(keys.begin() + 1, keys.end() - 1, time, {}, &StanceKey::at) - keys.begin();
    const float span = keys[to].at - keys[to - 1].at;
    const float t = InverseLerp(keys[to - 1].at, keys[to].at, time);
    const Numbers end = std::bit_cast<Numbers>(keys[to].stance), leaving = SlopesAt(keys, to - 1),
                  arriving = SlopesAt(keys, to);
    Numbers numbers = std::bit_cast<Numbers>(keys[to - 1].stance);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // A cubic Hermite curve: the smooth step is the part with rest at both ends, and the
        // second term adds the slopes. They are per unit of clip time, so `span` converts them to
        // this stretch.
        numbers[i] =
            SmoothStep(numbers[i], end[i], t) + span * t * (1.0f - t) * (leaving[i] * (1.0f - t) - arriving[i] * t);
    }
    return std::bit_cast<Stance>(numbers);
}

}  // namespace

// The values go by position, so they must keep the order of Stance's fields. Ankles, elbows and
// wrists swap sides without a flip because both sides are given as on the right.
Stance Stance::Mirrored() const {
    return {kLeftSide(hips),
            MirroredTurn(pelvis),
            MirroredTurn(chest),
            MirroredTurn(head),
            kLeftSide(rightHand),
            kLeftSide(leftHand),
            kLeftSide(rightFoot),
            kLeftSide(leftFoot),
            rightAnkle,
            leftAnkle,
            rightElbow,
            leftElbow,
            rightWrist,
            leftWrist,
            knees,
            carried,
            gripping};
}

Stance Stance::Shifted(Vec3 by) const {
    return With([&](Stance& s) {
        for (Vec3* place : {&s.hips, &s.leftFoot, &s.rightFoot}) *place += by;
        // Carried hands already move with the chest, which moves with the hips. Adding the whole
        // shift to them would count it twice.
        for (Vec3* place : {&s.leftHand, &s.rightHand}) *place += by * (1.0f - carried);
    });
}

BodyPose Stance::Solve() const {
    BodyPose pose{hips};
    pose[Bone::Hips] = Quat::Euler(pelvis);
    // Each bone takes half of the bend, and together they make the full turn, so the back curves
    // instead of folding at one joint.
    pose[Bone::Spine] = pose[Bone::Chest] = Slerp(Quat{}, Quat::Euler(chest), 0.5f);
    const Pose base{hips, pose[Bone::Hips]};
    const Pose trunk = base * Pose{Rest::kSpine - Rest::kHips, pose[Bone::Spine]} *
                       Pose{Rest::kChest - Rest::kSpine, pose[Bone::Chest]};
    // The head is given against the model, so the trunk's turn is taken off before neck and head
    // share what remains. This needs the finished trunk.
    pose[Bone::Neck] = pose[Bone::Head] = Slerp(Quat{}, trunk.rotation.Inverse() * Quat::Euler(head), 0.5f);
    for (const BodySide& side : kBodySides) {
        SolveArm(*this, side, trunk, pose);
        SolveLeg(*this, side, base, pose);
    }
    return pose;
}

StanceKeys Mirrored(StanceKeys keys) {
    for (StanceKey& key : keys) key.stance = key.stance.Mirrored();
    return keys;
}

AnimClip Keyed(float seconds, const StanceKeys& keys) {
    return AnimClip::OfBody(seconds, [&](float time) { return StanceAt(keys, time).Solve(); });
}

// One frame is enough for a pose that does not move; `seconds` only sets how long the clip lasts.
AnimClip Held(const Stance& stance, float seconds) {
    return {.length = seconds, .frames = {stance.Solve()}};
}

AnimClip Cycle(float seconds, const std::function<Stance(float)>& stanceAt) {
    // Repeat turns a phase of 1 into 0, so the last pose is exactly the first one.
    return AnimClip::OfBody(seconds, [&](float phase) { return stanceAt(Repeat(phase, 1.0f)).Solve(); }).Loop();
}

}  // namespace Corvid::Content
