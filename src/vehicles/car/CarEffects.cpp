/*
 * Turns the state of the car's physics into lamps, wheel poses, sound and smoke, once a frame. The
 * lamps are handled before the check that the car is live, so they still follow the engine when
 * the rest is skipped. Wheels, spin angles and smoke share one index, and the engine and tyre
 * loops share one fade that also starts and stops them. Crashes are sounded separately, as
 * collisions arrive.
 */
#include "vehicles/car/CarEffects.h"

#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collision.h"
#include "platform/render/Light.h"
#include "population/world/SkyCycle.h"
#include "vehicles/car/CarPhysics.h"

namespace Corvid {
namespace {

constexpr float kDegreesASecondPerRpm = 6.0f;
constexpr float kFadeRate = 5.0f;  ///< Of a sound's volume, per second.
constexpr float kIdleVolume = 0.45f;
constexpr float kLowestPitch = 0.35f;  ///< Added to the revs' share, since a loop slowed to a third is only a rattle.

constexpr float kSquealFromSlip = 0.2f;
constexpr float kSquealFullSlip = 0.6f;
constexpr float kSquealFullSpeed = 25.0f;  ///< Km/h.
constexpr float kSmokeFromSqueal = 0.3f;

constexpr float kQuietestCrash = 2.0f;  ///< Metres a second.
constexpr float kLoudestCrash = 15.0f;

/// From 0 to 1.
float Sliding(const WheelCollider& wheel) {
    const auto& hit = wheel.GroundHit();
    // Both slips count together: 0.3 forwards and 0.4 sideways make 0.5, which gives (0.5 - 0.2) /
    // 0.4 = 0.75. A wheel off the ground gives 0.
    return hit ? InverseLerp(kSquealFromSlip, kSquealFullSlip, std::hypot(hit->forwardSlip, hit->sidewaysSlip)) : 0.0f;
}

/// A loop that is silent gives its voice back.
void FadeLoop(AudioSource& loop, float volume) {
    loop.volume = MoveTowards(loop.volume, volume, kFadeRate * Time::Delta());
    // The loop is touched only when playing and audible disagree. A fade out therefore plays on
    // until the volume reaches 0, at most 0.2 s from full.
    if (loop.IsPlaying() == (loop.volume > 0.0f)) return;
    loop.IsPlaying() ? loop.Stop() : loop.Play();
}

void Switch(const Refs<Light>& lights, bool on) {
    for (const Ref<Light>& light : lights) light->SetEnabled(on);
}

}  // namespace

void CarEffects::OnCreate() {
    car_ = Self().Need<CarPhysics>();
    // FadeLoop works from the current volume, so starting at 0 makes the first sound swell instead
    // of jumping in.
    if (engine) engine->volume = 0.0f;
    if (tyres) tyres->volume = 0.0f;
}

void CarEffects::OnFrame() {
    SwitchLights();
    if (!car_->IsLive()) return;
    PoseWheels();
    SoundEngine();
    Squeal();
}

void CarEffects::PoseWheels() {
    for (std::size_t i = 0; i < spins_.size(); ++i) {
        const auto& [wheel, hub] = car_->wheels[i];
        // At 600 rpm a frame of 1/60 s adds 600 * 6 / 60 = 60 degrees. Wrapping at 360 keeps the
        // float precise on a long drive.
        spins_[i] = Repeat(spins_[i] + wheel->Rpm() * kDegreesASecondPerRpm * Time::Delta(), 360.0f);
        // The hub hangs below the collider's origin by the suspension's extension, so the visible
        // wheel follows the ground.
        hub->SetLocalPose({wheel->Self().LocalPosition() - kUp * wheel->Extension(),
                           Quat::Euler(spins_[i], wheel->steerAngle, 0.0f)});
    }
}

void CarEffects::SoundEngine() {
    if (!engine) return;
    // At 2400 rpm the default pitch is 0.35 + 0.65 = 1, and at 800 rpm it is 0.35 + 0.65 / 3,
    // about 0.57.
    engine->pitch = kLowestPitch + (1.0f - kLowestPitch) * car_->Engine().Rpm() / enginePitchRpm;
    // A gear change counts as a lifted foot, so the engine dips towards its idle volume until the
    // gear is in.
    const float load = car_->changingGear ? 0.0f : car_->Throttle();
    FadeLoop(*engine, car_->engineRunning ? engineVolume * Lerp(kIdleVolume, 1.0f, load) : 0.0f);
}

void CarEffects::Squeal() {
    float loudest = 0.0f;
    for (std::size_t i = 0; i < tyreSmoke.size(); ++i) {
        // Speed scales the slip, so wheels slipping at 10 km/h count for 0.4 of their slide, and
        // on a car at rest for nothing.
        const float squeal = Sliding(*car_->wheels[i].collider) * Clamp01(car_->speed / kSquealFullSpeed);
        if (tyreSmoke[i]) tyreSmoke[i]->emitting = squeal > kSmokeFromSqueal;
        // One loop serves all the tyres, so the worst wheel sets the volume rather than the sum.
        loudest = std::max(loudest, squeal);
    }
    if (tyres) FadeLoop(*tyres, loudest);
}

void CarEffects::SwitchLights() {
    const bool running = car_->engineRunning;
    const bool night = SkyCycle::instance && !SkyCycle::instance->sun;
    const std::array on{running && night, running && night && CarPhysics::activePlayerVehicle == car_,
                        running && car_->Brake() > 0.0f, running && car_->direction < 0};
    // The lamps lie elsewhere in memory, so they are touched only when one of them changes.
    const int lit = on[0] | on[1] << 1 | on[2] << 2 | on[3] << 3;
    // The player's car braking at night gives 1 + 2 + 4 = 7. The initial -1 matches no
    // combination, so the first frame sets every lamp.
    if (lit == lit_) return;
    lit_ = lit;
    Switch(headLights, on[0]);
    Switch(beams, on[1]);
    Switch(brakeLights, on[2]);
    Switch(reverseLights, on[3]);
}

void CarEffects::OnCollisionEnter(const Collision& collision) {
    // Only speed along the contact normal counts: scraping along a wall at 20 m/s while closing on
    // it at 1 makes no sound.
    const float closing = std::abs(Dot(collision.relativeVelocity, collision.points.front().normal));
    if (!crash || crash->IsPlaying() || closing < kQuietestCrash) return;
    crash->volume = Clamp01(closing / kLoudestCrash);
    crash->Play();
}

}  // namespace Corvid
