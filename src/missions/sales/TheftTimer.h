#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The garage that buys stolen cars, and then stays shut for a while.
class TheftTimer : public Component {
public:
    Ref<Animator> door;       ///< With the flag "up".
    Ref<Object> boxGate;      ///< Blocks the way in while the door is down.
    Ref<Object> triggerGate;  ///< Carries a TriggerTheftCar.
    Ref<Object> canvas;       ///< The clock's label.
    Ref<Text> textTimer;
    Ref<Object> playerPos;  ///< Where the player stands after a sale.
    float time = 180.0f;    ///< Seconds that it stays shut.
    int money = 1500;

    void SellCar(Object& carObj);
    void DoorUp();
    void DoorDown();

private:
    Routine SellCarIE(Ref<Object> carObj);
    Routine LockGate();

    RoutineHandle sell;
};

/// In front of that garage: opens it for a car that it would buy.
class TriggerTheftCar : public Component {
public:
    Ref<TheftTimer> tt;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Shut();

    Ref<AIVehicle> veh;
    Ref<Collider> col;
};

/// Inside it.
class TriggerSellCar : public Component {
public:
    Ref<TheftTimer> tt;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Moves a garage's door, and with it the barrier that stands while it is down.
void MoveGarageDoor(Animator& door, Object& barrier, bool up);

}  // namespace Corvid
