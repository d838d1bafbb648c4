/*
 * Drives the wheel rotation, boost flames, tyre smoke and sounds of a wheeled vehicle from state
 * such as speed, slip and throttle. Boost also feeds back into the drive, because it spends the
 * charge and picks the torque before ShowBoost displays the result. ShowTyre builds a wheel's
 * effect on first use through MakeTyreEffect and reuses it afterwards. Most values are eased a
 * little on each call, so the methods rely on being called repeatedly.
 */
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Body.h"
#include "platform/render/Light.h"
#include "vehicles/models/WheeledModel.h"

namespace Corvid {
namespace {

constexpr float kDegreesASecondPerRpm = 6.0f;

// The boost. Its rates are per second, and count once for each wheel.
constexpr int kBoostFromGear = 2;
constexpr float kBoostFromSpeed = 50.0f;
constexpr float kFullBoost = 100.0f;
constexpr float kBoostToRestart = 20.0f;
constexpr float kBoostDrain = 10.0f;
constexpr float kBoostRefill = 5.0f;
constexpr float kBoostParticles = 50.0f;
constexpr float kBoostFadeOut = 2.0f;
constexpr float kEffectResponse = 10.0f;

constexpr float kSquealSlip = 0.5f;
constexpr float kSmokeSlip = 0.6f;
constexpr float kTyreVolume = 0.2f;
constexpr float kTyreEarshot = 50.0f;  ///< Metres.

constexpr float kIdlePitch = 0.6f;
constexpr float kPitchSpan = 0.5f;
constexpr float kHighestPitch = 10.0f;
constexpr float kIdleVolume = 0.5f;
constexpr float kVolumePerStep = 0.01f;

constexpr float kLoudestCrashSpeed = 10.0f;  ///< Metres a second.
constexpr float kQuietestCrash = 0.1f;
constexpr float kFaintestGlow = 0.01f;

}  // namespace

void WheeledModel::Spin(WheelComponent& wheel) const {
    // At 60 rpm a wheel turns 360 degrees a second. Wrapping the sum keeps the angle small, so
    // float precision does not fade on a long drive.
    wheel.rotation = Repeat(wheel.rotation + Time::kStep * wheel.collider->Rpm() * kDegreesASecondPerRpm, 360.0f);
}

void WheeledModel::Boost(bool allowed) {
    // shifmotor_ is a latch that keeps an emptied boost from stuttering. Draining to zero clears
    // it on the next call, and it returns only once the charge has passed kBoostToRestart. Letting
    // go early leaves it set, so the boost can resume at once with whatever charge remains.
    shifting = allowed && shift && currentGear >= kBoostFromGear && speed > kBoostFromSpeed && shifmotor_;
    if (shifting) {
        shifmotor_ = powerShift > 0.0f;
        powerShift = MoveTowards(powerShift, 0.0f, kBoostDrain * Time::kStep);
    } else {
        shifmotor_ = shifmotor_ || powerShift > kBoostToRestart;
        powerShift = MoveTowards(powerShift, kFullBoost, kBoostRefill * Time::kStep);
    }
    // Tested after the drain, so the call that uses up the last charge already falls back to
    // normal power.
    const bool burning = shifting && powerShift > 0.0f;
    curTorque_ = burning ? parts_.setting.shiftPower : parts_.power;
    ShowBoost(burning ? kBoostParticles : 0.0f);
}

void WheeledModel::ShowBoost(float rate) const {
    // The rate is a target: the flames ease towards it and so die down gradually when it drops to
    // zero.
    for (const Ref<ParticleSystem>& flame : {parts_.particles.shiftParticle1, parts_.particles.shiftParticle2}) {
        if (flame) flame->rate = Lerp(flame->rate, rate, kEffectResponse * Time::kStep);
    }
    if (!parts_.sounds.nitro) return;
    AudioSource& nitro = *parts_.sounds.nitro;
    if (shifting) {
        nitro.volume = Lerp(nitro.volume, parts_.traits.boostVolume, kEffectResponse * Time::kStep);
        if (!nitro.IsPlaying()) nitro.Play();
    } else {
        nitro.volume = MoveTowards(nitro.volume, 0.0f, kBoostFadeOut * Time::kStep);
        // The exact comparison works because MoveTowards lands on its target, where a Lerp would
        // only approach it.
        if (nitro.volume == 0.0f) nitro.Stop();
    }
}

void WheeledModel::MakeTyreEffect(WheelComponent& wheel) const {
    Object& effect = InstantiateUnder(parts_.particles.brakeParticlePrefab, Self());
    effect.name = "WheelParticle";
    effect.SetPosition(wheel.wheel->Position());
    wheel.particle = effect.Need<ParticleSystem>();
    wheel.sound = effect.Add<AudioSource>();
    wheel.sound->volume = kTyreVolume;
    wheel.sound->maxDistance = kTyreEarshot;
    wheel.sound->spatialBlend = 1.0f;
}

// The wheel must be touching the ground, since its hit is dereferenced here.
void WheeledModel::ShowTyre(WheelComponent& wheel, float slideVolume) {
    if (!parts_.particles.brakeParticlePrefab) return;
    if (!wheel.particle) MakeTyreEffect(wheel);
    AudioSource& sound = *wheel.sound;
    const float sideways = std::abs(wheel.collider->GroundHit()->sidewaysSlip);
    const auto slides = [&](float from) { return (brake || sideways > from) && speed > 1.0f; };

    if (!parts_.setting.hitGround.empty()) {
        const HitGround& ground = parts_.setting.hitGround.front();
        if (slides(kSquealSlip)) sound.clip = ground.brakeSound;
        // The rolling clip waits until the source is silent, so it does not cut off a squeal still
        // fading out.
        if (!slides(kSquealSlip) && !sound.IsPlaying()) sound.clip = ground.groundSound;
        wheel.particle->color = ground.brakeColor;
    }
    // Front wheels smoke only under negative throttle, back wheels under any. A slip of 0.55
    // without braking picks the squeal clip but starts neither smoke nor sound.
    const bool smoking = slides(kSmokeSlip) && (accel < 0.0f || wheel.back);
    wheel.particle->emitting = smoking;
    sound.volume = smoking ? slideVolume : Lerp(sound.volume, 0.0f, kEffectResponse * Time::kStep);
    if (smoking && !sound.IsPlaying()) sound.Play();
}

void WheeledModel::HideTyre(const WheelComponent& wheel) {
    if (wheel.particle) wheel.particle->emitting = false;
}

void WheeledModel::Glow(Light& light, float intensity) {
    // Snapping faint values to zero lets a light that fades by ever smaller steps finally switch
    // off.
    light.intensity = intensity < kFaintestGlow ? 0.0f : intensity;
    light.SetEnabled(light.intensity != 0.0f);
}

void WheeledModel::SoundEngine() const {
    if (!parts_.sounds.IdleEngine) return;
    AudioSource& engine = *parts_.sounds.IdleEngine;
    const DriveSetting& setting = parts_.setting;
    // 0 at idle and 1 at the shift-up point. With the default settings 2350 rpm gives 0.5, hence a
    // pitch of 0.85.
    const float revs = (motorRPM - setting.idleRPM) / (setting.shiftUpRPM - setting.idleRPM);
    engine.pitch = Clamp(revs * kPitchSpan + kIdlePitch, 0.0f, kHighestPitch);
    engine.volume = MoveTowards(engine.volume, Clamp01(std::abs(accel) + kIdleVolume), kVolumePerStep);
}

void WheeledModel::OnCollisionEnter(const Collision&) {
    const Ref<AudioSource>& crash = parts_.sounds.crash;
    // A crash still sounding is left to finish, so a scrape with many contacts does not restart it
    // each time.
    if (!crash || crash->IsPlaying()) return;
    crash->volume = Clamp(MyBody().Velocity().Length() / kLoudestCrashSpeed, kQuietestCrash, 1.0f);
    crash->Play();
}

}  // namespace Corvid
