#pragma once

#include "core/Prelude.h"
#include "missions/director/MissionProp.h"

namespace Corvid {

/// On a car that is to be stolen: marks the garage once the player drives it, and fails the mission if it is destroyed.
class CarSafe : public MissionProp {
public:
    int ID = 0;
    Ref<Object> pointer;  ///< Hangs over it until then; optional.

private:
    void OnFrame() override;
    void OnDestroy() override;

    bool remove = false;  ///< The player has taken it.
};

/// Opens the garage for that car.
class MisTheftGateTrig : public Component {
public:
    int ID = 0;  ///< Of the record.
    Ref<Object> car;

private:
    void OnEnable() override { veh = nullptr; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    Ref<AIVehicle> veh;
};

/// Inside the garage: ends the theft.
class MisTheftSellTrig : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// On the guard who has the keys.
class DropKey : public DeathWatcher {
public:
    Ref<Object> car;

private:
    void OnDisable() override { Destroy(); }
    void OnDead(Fraction fract) override;
};

class CarKey : public Component {
public:
    Ref<Object> car;
    ClipPtr clip;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Unlocks `car` and gives it its handles back.
void UnlockCar(const Object& car);

}  // namespace Corvid
