/*
 * Works out stances for getting along on foot from a handful of numbers instead of hand-set keys.
 * Gait::At turns a phase into the time since each foot landed, asks FootAt for both ankles and
 * HandAt for both wrists, and sways the trunk with waves timed from the middle of the left foot's
 * stance. Gait::Clip builds its cycle from At.
 */
#include "content/people/clips/Gait.h"

#include "platform/math/Curve.h"

namespace Corvid::Content {
namespace {

constexpr float kLeftLanding = 0.1f;
constexpr float kHeelStrike = -16.0f;  ///< The foot's pitch in degrees.
constexpr float kToeOff = 42.0f;
constexpr Vec3 kHeel{0.0f, -Rest::kAnkle.y, -0.06f};
constexpr Vec3 kBall{0.0f, -Rest::kAnkle.y, 0.15f};

struct Footing {
    Vec3 ankle;
    float pitch;
};

/// `phase` counts from the foot's landing.
Footing FootAt(const Gait& gait, float phase) {
    static const Curve kPlantedPitch =
        Curve{{0.0f, kHeelStrike}, {0.2f, 0.0f}, {0.55f, 0.0f}, {0.8f, kToeOff * 0.35f}, {1.0f, kToeOff}};
    // The ground covered while the foot is down. The defaults give 1 m/s * 1 s * 0.6 = 0.6 m,
    // passed in 0.6 s, so the planted foot matches `speed`.
    const float stride = gait.speed * gait.seconds * gait.planted;
    const float front = stride * Lerp(0.5f, 0.41f, gait.roll);
    float along = front - stride * phase / gait.planted, rise = 0.0f, pitch = kPlantedPitch(phase / gait.planted);
    if (phase > gait.planted) {
        const float t = InverseLerp(gait.planted, 1.0f, phase);
        // It carries on backwards for a moment, and is already coming back when it lands.
        const float follow = std::min(1.6f, (1.0f - gait.planted) / gait.planted) * stride;
        // The last term is zero at both ends of the swing, so the path joins the stance without a
        // jump. It pulls the foot back until t = 0.57 and then carries it beyond the smooth step,
        // from where it comes back to land.
        along = SmoothStep(front - stride, front, t) - follow * t * (1.0f - t) * (1.0f - 1.75f * t);
        rise = gait.lift * std::sin(kPi * std::pow(t, 0.78f));
        pitch = SmoothStep(kToeOff, kHeelStrike, t) + 110.0f * rise * (1.0f - t);
    }
    pitch *= gait.roll;
    const Vec3 pivot = pitch < 0.0f ? kHeel : kBall;
    // Moves the ankle so that the pivot stays on the ground while the foot turns about it. At
    // pitch 0 both pivots give just the ankle's height, so changing from heel to ball makes no
    // jump.
    const Vec3 rolled = pivot.WithY(0.0f) - Quat::Euler(pitch, 0.0f, 0.0f) * pivot;
    return {Quat::Yaw(gait.heading) * kForward * along + kUp * rise + rolled, pitch};
}

/// The right wrist, with the arm the share `ahead` (-1 to 1) through its swing.
Vec3 HandAt(const Gait& gait, float ahead) {
    const float upper = gait.swing * ahead - gait.elbow * 0.13f;
    const float lower = upper + gait.elbow + gait.swing * 0.4f * ahead;
    const auto hanging = [](float degrees) { return Quat::Euler(-degrees, 0.0f, 0.0f) * -kUp; };
    const Vec3 reach = hanging(upper) * Distance(Rest::kShoulder, Rest::kElbow) +
                       hanging(lower) * Distance(Rest::kElbow, Rest::kWrist);
    // The hand is drawn inwards as it comes forward, the more so the more the elbow is bent.
    return Rest::kShoulder + reach * 0.985f + kRight * (0.05f - 0.3f * std::max(0.0f, reach.z) * gait.elbow / 90.0f);
}

}  // namespace

Stance Gait::At(float phase) const {
    // Wraps round: at phase 0.05 the left foot landed 0.95 of a cycle ago.
    const float sinceLeft = Repeat(phase - kLeftLanding, 1.0f);
    const Footing left = FootAt(*this, sinceLeft), right = FootAt(*this, Repeat(sinceLeft + 0.5f, 1.0f));
    const float onLeft = Wave(sinceLeft - planted * 0.5f + 0.25f);
    const float leftAhead = Wave(sinceLeft - planted * 0.5f + 0.52f);
    const float overFoot = Wave(2.0f * (sinceLeft - planted * 0.5f) + 0.25f);
    return {.hips = {-0.014f * onLeft, height + bounce * overFoot, 0.0f},
            .pelvis = {lean * 0.4f, twist * leftAhead, -0.4f * twist * onLeft},
            .chest = {lean * 0.6f, -2.1f * twist * leftAhead, 0.5f * twist * onLeft},
            .head = {lean * 0.15f - overFoot, 0.0f, 0.0f},
            .leftHand = kLeftSide(HandAt(*this, -leftAhead)),
            .rightHand = HandAt(*this, leftAhead),
            .leftFoot = left.ankle - track,
            .rightFoot = right.ankle + track,
            .leftAnkle = {left.pitch, 5.0f, 0.0f},
            .rightAnkle = {right.pitch, 5.0f, 0.0f},
            .leftElbow = {0.3f, -0.6f, -1.0f},
            .rightElbow = {0.3f, -0.6f, -1.0f},
            .knees = 0.04f,
            .carried = 1.0f};
}

AnimClip Gait::Clip() const {
    return Cycle(seconds, [this](float phase) { return At(phase); });
}

}  // namespace Corvid::Content
