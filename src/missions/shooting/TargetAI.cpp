#include "missions/shooting/TargetAI.h"

#include "missions/director/RepeatMissionManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

namespace Corvid {
namespace {

constexpr float kLying = 90.0f;  ///< Degrees.
constexpr float kRiseSpeed = 160.0f;
constexpr float kFallSpeed = 200.0f;

}  // namespace

void TargetAI::Init(float speed, Vec3 slide, float seconds) {
    upright = Self().LocalRotation();
    tilt = kLying;
    TiltTowards(kLying, 0.0f);
    up = true;
    hit = false;
    move = speed != 0.0f;
    speedMove = speed;
    dir = Self().Position() + slide;
    time = seconds;
}

void TargetAI::Hit() {
    if (hit) return;
    Self().Need<AudioSource>().Play();
    if (RepeatMissionManager* director = Director()) ++director->hits;
    Fall();
}

void TargetAI::Fall() {
    hit = true;
    Self().Need<Collider>().SetEnabled(false);
}

bool TargetAI::TiltTowards(float goal, float degreesPerSecond) {
    tilt = MoveTowards(tilt, goal, degreesPerSecond * Time::Delta());
    Self().SetLocalRotation(upright * Quat::AngleAxis(tilt, kForward));
    return tilt == goal;
}

void TargetAI::OnFrame() {
    if (hit) {
        if (TiltTowards(kLying, kFallSpeed)) Self().Destroy();
    } else if (up) {
        up = !TiltTowards(0.0f, kRiseSpeed);
    } else if (move) {
        Self().SetPosition(MoveTowards(Self().Position(), dir, speedMove * Time::Delta()));
        move = Self().Position() != dir;
    } else {
        time -= Time::Delta();
        if (time < 0.0f) Fall();
    }
}

}  // namespace Corvid
