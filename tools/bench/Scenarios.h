#pragma once

#include "bench/Recorder.h"

// Each starts the game, sets its scene unmeasured, and then records. It throws when it could not play its part.
namespace Bench {

/// A drive through Downtown with the default population.
void Street(Corvid::Autopilot& pilot, Recorder& recorder);

/// A stand at four stars, with a rifle and then with rockets.
void Chase(Corvid::Autopilot& pilot, Recorder& recorder);

/// Standing in Downtown with the caps raised and filled. Drivers count as people.
void Crowd(Corvid::Autopilot& pilot, Recorder& recorder, int people, int vehicles);

}  // namespace Bench
