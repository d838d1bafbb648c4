#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// On the player's body: reports that it touches something.
class GroundStay : public Component {
public:
    /// One flag for all characters. The player's ground check clears it after each read.
    static inline bool ground = false;

private:
    void OnCreate() override { ground = false; }
    void OnCollisionStay(const Collision&) override { ground = true; }
};

}  // namespace Corvid
