#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// One trigger of a parking place, which the player's car has to cover together with all the others.
class ParkingBox : public Component {
public:
    bool left = false;   ///< Counts only the car's left door handle.
    bool right = false;  ///< Only its right. With neither, any part of it but a handle.
    bool triggered = false;

    void Reset() { triggered = false; }

private:
    void OnTriggerEnter(Collider& other) override { Cover(other, true); }

    /// One of the car's colliders may leave while another is still inside.
    void OnTriggerStay(Collider& other) override { Cover(other, true); }
    void OnTriggerExit(Collider& other) override { Cover(other, false); }
    void Cover(const Collider& other, bool covered);
    virtual void Report() = 0;
};

/// Whether every box at or below `place` is covered.
bool IsParkedIn(const Object& place);

}  // namespace Corvid
