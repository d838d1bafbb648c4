#pragma once

#include "core/Prelude.h"
#include "missions/jobs/ParkingBox.h"

namespace Corvid {

/// The jobs' parking place. Its boxes are its children.
class StopPlace : public Component {
public:
    void Triggered(bool covered);
    void Reset();

    /// Whether the player's car lies on the place's left.
    bool InSameDirection() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMessage(const Message& message) override;
};

class TriggerPlace : public ParkingBox {
    void Report() override;
};

}  // namespace Corvid
