#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The place of a vehicle that is free to take. Once the one it parked is gone, wrecked and cleared away, sunk, or left
/// far off out of sight, it parks another, as soon as the place is out of sight with nothing on it.
class VehicleStand : public Component {
public:
    Template vehicle;
    float lostDistance = 150.0f;  ///< Metres between the player and one left elsewhere, unseen, that is given up.

    /// Parks one now, wherever the last may be.
    Object& Park();

    Object* Parked() const { return parked.Get(); }

private:
    void OnFrame() override;
    bool IsLost(const Object& left) const;
    bool IsFree() const;

    Ref<Object> parked;
    Bounds room;  ///< What a vehicle takes up when it stands here.
    float drawDistance = kInfinity;
    float nextLook = 0.0f;  ///< Seconds.
};

}  // namespace Corvid
