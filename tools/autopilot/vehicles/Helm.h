#pragma once

#include "autopilot/Thumbs.h"
#include "autopilot/vehicles/HeldKeys.h"
#include "core/Prelude.h"

// One frame's work at the controls of the vehicle that the player is in.
namespace Corvid {

/// Degrees by which `point` lies to the right of where `vehicle` points.
float BearingOf(const Object& vehicle, Vec3 point);

/// Metres a second; negative backwards.
float ForwardSpeed(const Object& vehicle);

/// Points a car, bike or tank at `point`, or with `backwards` its tail.
void SteerAt(HeldKeys& keys, const Object& vehicle, Vec3 point, bool backwards = false);

/// Works the pedals for `speed`, which may be 0 or negative.
void KeepSpeed(HeldKeys& keys, const Object& vehicle, float speed);

/// Notices when a car, bike or tank has stopped against something.
class Unsticker {
public:
    /// True while it has the controls, and reverses so as to point at `aim`.
    bool BackOff(HeldKeys& keys, const Object& vehicle, Vec3 aim);

private:
    float stuckTime_ = 0.0f;
    float backingTime_ = 0.0f;
};

/// `drift` is how the boat moved in the last frame.
void SailAt(HeldKeys& keys, const Object& boat, Vec3 drift, Vec3 point);

/// Flies at `point`, and with `hover` slows so as to stay over it.
void FlyAt(HeldKeys& keys, const HelicopterController& helicopter, Vec3 point, bool hover);

/// Turns the tank's gun. True when a shell would pass through `point`.
bool LayGun(Thumbs& thumbs, const Tank& tank, Vec3 point);

}  // namespace Corvid
