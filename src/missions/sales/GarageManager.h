#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Remembers which of the parked cars have been sold or wrecked.
class GarageManager : public Component {
public:
    static inline Ref<GarageManager> instante;

    Refs<Object> garageCars;

    /// A car that is not listed is ignored.
    void DestroyCar(const Object& car);
    void ResetPoliceCar();

private:
    void OnStart() override;
};

/// Opens for the player.
class GarageDoor : public Component {
public:
    Ref<Animator> door;  ///< With the flag "up".

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Corvid
