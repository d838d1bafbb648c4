#pragma once

#include "core/Prelude.h"

namespace Corvid {

struct Door {
    Ref<Object> door;  ///< The hinged part, closed at a local yaw of 0.
    Ref<Object> exit;  ///< The handle's trigger, and where one stands outside.
    bool left = false;
    bool open = false;
};

/// A car's doors and seats, the driver's first. Whoever sits in a seat is its child.
class CarComponents : public Component {
public:
    std::vector<Door> doors;
    Refs<Object> sitPoint;
    Ref<AudioSource> openDoor, closeDoor;
    Ref<PoliceLight> policeLight;
    bool block = false;  ///< Locked.

    /// Locks it, and takes its handles away.
    void Block();

private:
    void OnFrame() override;
};

}  // namespace Corvid
