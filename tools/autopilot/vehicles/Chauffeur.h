#pragma once

#include <functional>

#include "autopilot/Autopilot.h"
#include "autopilot/vehicles/HeldKeys.h"

namespace Corvid {

/// Drives, flies and sails whatever the player is in, with the keys and the screen alone. Each call runs frames until
/// it is done, and gives false when the player has lost his vehicle, `until` has come true or `patience` has run out.
class Chauffeur {
public:
    explicit Chauffeur(Autopilot& pilot) : pilot_(pilot) {}

    float topSpeed = 28.0f;   ///< Metres a second, on wheels.
    float patience = 240.0f;  ///< Seconds for each call.
    std::function<bool()> until;

    /// The root of what the player is at the controls of, or null.
    static Object* Vehicle();

    /// Walks to the vehicle's handle, and waits until he has its controls. A driver is pulled out.
    bool GetIn(Object& vehicle);
    bool GetOut();

    // Cars, bikes and tanks.

    /// By the streets, and stops there.
    bool DriveTo(Vec3 point);

    /// By the streets, without stopping at any.
    bool DriveThrough(const std::vector<Vec3>& points);

    /// By the streets, and stops on `place` facing its way. There must be room behind it to line up.
    bool ParkAt(const Pose& place);

    /// Straight from each point to the next, and stops at the last.
    bool Follow(std::vector<Vec3> points);
    bool BackUpTo(Vec3 point);
    bool Stop();

    /// Drives flat out at where `target` is going to be, until it is gone or for `seconds`.
    bool Ram(const Object& target, float seconds);

    /// Stands and fires the tank's gun until `target` is gone, or out of sight.
    bool Shell(const Object& target);

    // Helicopters and boats. They go straight.

    bool FlyThrough(Vec3 point);
    bool LandAt(Vec3 point);
    bool SailThrough(Vec3 point);

private:
    /// One frame's work at the controls. True when there is no more to do.
    using Work = std::function<bool(HeldKeys& keys, Object& vehicle)>;

    bool Run(const Work& work);
    bool Drive(const std::vector<Vec3>& way, float endSpeed);
    bool PressDoorButton(const std::string& name);

    Autopilot& pilot_;
};

/// Whether the tank's gun dips far enough for `target`, and nothing solid stands between.
bool CanShell(const Tank& tank, const Object& target);

}  // namespace Corvid
