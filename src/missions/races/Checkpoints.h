#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A trigger that ticks itself off in its race's record when the player's vehicle passes.
class Checkpoint : public Component {
public:
    int misID = 0;
    int pointID = 0;

private:
    void OnTriggerEnter(Collider& other) override;
    virtual std::vector<bool>& Flags() const = 0;
};

class CarPoint : public Checkpoint {
    std::vector<bool>& Flags() const override;
};

class BoatPoint : public Checkpoint {
    std::vector<bool>& Flags() const override;
};

/// Also turns to face the player.
class HeliPoint : public Checkpoint {
    void OnFrame() override;
    std::vector<bool>& Flags() const override;
};

}  // namespace Corvid
