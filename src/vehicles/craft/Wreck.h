#pragma once

#include "core/Prelude.h"

// The end of a helicopter or tank.
namespace Corvid {

/// Kills the player in `seat`, and gives the picture back to his own camera.
void KillDriver(const Object& seat);

/// Blows `vehicle` up. In its place comes `wreck`, which takes `smoke` over and is pushed up by `force` newtons.
void LeaveWreck(Object& vehicle, const Template& wreck, Object* smoke, float force);

}  // namespace Corvid
