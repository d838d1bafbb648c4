#pragma once

#include "content/people/clips/Grips.h"
#include "platform/animation/Motion.h"

/// What the states of a person's controller play.
namespace Corvid::Content::Motions {

// MotionsOnFoot.cpp
Motion Locomotion();
Motion Sprint();
Motion Crouch();
Motion AimedSteps(bool crouched);
Motion Swim();
Motion Fall();
Motion Burn();

// MotionsDance.cpp
Motion SwayDance();
Motion WaveDance();
Motion DiscoDance();
Motion BounceDance();

// MotionsCombat.cpp
Motion Hold(const Handling& handling);
Motion Aim(const Handling& handling);
Motion Guard();
Motion Punches();
Motion RifleReload();
Motion RocketReload();
Motion Flinches();
Motion Fright();

// MotionsCar.cpp
Motion DriveCar();
Motion Passenger();

// MotionsBike.cpp
Motion DriveBike();

// MotionsPulled.cpp
Motion Pulled();

}  // namespace Corvid::Content::Motions
