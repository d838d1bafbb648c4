/*
 * Moves three kinds of marker frame by frame: one eases between two ends in real time, one spins
 * while it shuttles at a steady speed, and one floats on a curve while it rocks between random
 * tilts. Each keeps a flag for the direction it takes next.
 */
#include "frontend/widgets/Arrows.h"

#include "platform/ui/Widget.h"

namespace Corvid {
namespace {

constexpr float kTurnWithin = 1.0f;  ///< Units from an end of the bob.
constexpr float kBaseHeight = 0.73f;

// Degrees.
constexpr float kRestPitch = -3.0f;
constexpr float kLeastRock = 1.5f;
constexpr float kMostRock = 2.0f;
constexpr float kMostRoll = 3.0f;
constexpr float kFaintRoll = 1.0f;
constexpr float kRollPush = 1.5f;

}  // namespace

void Arrow::OnEnable() {
    if (offset != kZero) Self().SetLocalPosition(offset);
    up = true;
}

void Arrow::OnFrame() {
    const Vec3 goal = up ? upRT->Self().LocalPosition() : offset;
    const Vec3 place = Lerp(Self().LocalPosition(), goal, Time::RealDelta() * speed);
    Self().SetLocalPosition(place);
    // Easing covers only a share of the gap each frame, so the bob turns once less than one unit
    // of height is left. The difference is signed, so `upRT` has to lie above `offset`.
    if ((up ? goal.y - place.y : place.y - goal.y) < kTurnWithin) up = !up;
}

void ArrowRotate::OnFrame() {
    arrow->Turn(Quat::AngleAxis(speedRot * Time::Delta(), Self().Up()));
    const Vec3 goal = (change ? start : end)->Position();
    const Vec3 place = MoveTowards(arrow->Position(), goal, speedPos * Time::Delta());
    arrow->SetPosition(place);
    if (place == goal) change = !change;
}

void ArrowWiggle::OnFrame() {
    t2 += Time::Delta() * idleLiftSpeed;
    if (t2 > 1.0f) t2 = 0.0f;
    const Vec3 place = Self().Position();
    Self().SetPosition({place.x, idleLift(t2) + kBaseHeight, place.z});
    if (t1 > 1.0f) return NextWiggle();

    t1 += Time::Delta() * wiggleSpeed;
    // Both ends take the present yaw, so that the wiggle itself changes only pitch and roll.
    offsetRot.y = wiggleRot.y = Self().Euler().y;
    Self().SetRotation(Slerp(Quat::Euler(offsetRot), Quat::Euler(wiggleRot), idleWiggleUpCurve(t1)));
}

/// It draws from a source of its own: reseeding the shared one would make the whole city's luck repeat.
void ArrowWiggle::NextWiggle() {
    Rng rng(Id() + static_cast<std::uint64_t>(Time::RealNow()));
    const float rock = rng.Range(kLeastRock, kMostRock);
    const float roll = rng.Range(-kMostRoll, kMostRoll);
    t1 = 0.0f;
    offsetRot = Self().Euler();
    // The pitch lands between -1.5 and -1, or between -5 and -4.5 when `change` is set. A faint
    // roll is pushed outward, so 0.4 becomes 1.9 and -0.4 becomes -1.9.
    wiggleRot = {kRestPitch + (change ? -rock : rock), 0.0f,
                 std::abs(roll) < kFaintRoll ? roll + Sign(roll) * kRollPush : roll};
    change = !change;
}

}  // namespace Corvid
