#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Color.h"

// The authored groups that the bike and the four-wheel model have in common.
namespace Corvid {

struct WheelSetting {
    float Radius = 0.3f;
    float Weight = 1000.0f;  ///< Kilograms of inertia: it stands for the whole drive line.
    float Distance = 0.2f;   ///< Metres of suspension travel.
};

/// How a tyre sounds and looks on a kind of ground.
struct HitGround {
    ClipPtr brakeSound;
    ClipPtr groundSound;
    Color brakeColor;
};

struct DriveSounds {
    Ref<AudioSource> IdleEngine;
    Ref<AudioSource> horn;
    Ref<AudioSource> crash;
    Ref<AudioSource> nitro;
};

struct DriveParticles {
    Template brakeParticlePrefab;  ///< A ParticleSystem; each wheel gets a copy.
    Ref<ParticleSystem> shiftParticle1;
    Ref<ParticleSystem> shiftParticle2;
};

/// "Shift" alone means the boost. Speeds are in the model's own unit, metres a second times 2.7.
struct DriveSetting {
    std::vector<HitGround> hitGround;  ///< The first serves for all ground.
    float springs = 35000.0f;
    float dampers = 4000.0f;
    float shiftPower = 150.0f;
    float brakePower = 8000.0f;
    Vec3 shiftCentre{0.0f, -0.6f, 0.0f};  ///< The centre of mass.
    float maxSteerAngle = 30.0f;
    float shiftDownRPM = 1500.0f;
    float shiftUpRPM = 4000.0f;
    float idleRPM = 700.0f;
    float stiffness = 1.0f;  ///< Of the tyres.
    bool automaticGear = true;
    std::vector<float> gears{-10.0f, 9.0f, 6.0f, 4.5f, 3.0f, 2.5f};  ///< Ratios; the first is reverse.
    float LimitBackwardSpeed = 60.0f;
    float LimitForwardSpeed = 220.0f;
};

}  // namespace Corvid
