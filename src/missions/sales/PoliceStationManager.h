#pragma once

#include "core/Prelude.h"

namespace Corvid {

class PoliceCarForSale : public Component {
public:
    int moneyValue = 10000;
};

/// Buys each of the listed police cars, once.
class PoliceStationManager : public Component {
public:
    static inline Ref<PoliceStationManager> instante;

    Ref<Animator> gate;  ///< With the flag "Open".
    Ref<Object> sellTarget;
    Refs<PoliceCarForSale> policeCars;

    void SellCar(PoliceCarForSale& car);

    /// Shows or hides the sell point.
    void TargetUp(bool up);
    void DestroyCar(const PoliceCarForSale& car);
    void OpenGate(bool open, PoliceCarForSale* car = nullptr);

    /// Whether it is listed, and sold or wrecked.
    bool CheckSellCar(const PoliceCarForSale* pcsf) const;
    void ResetPoliceCar();

private:
    void OnStart() override;

    /// -1 when it is not listed.
    int IndexOf(const PoliceCarForSale* car) const;
};

/// The sell point: stops a car that is for sale, and sells it.
class PoliceTargetCollider : public Component {
    void OnTriggerEnter(Collider& other) override;
    Routine StopAndSell(Ref<PoliceCarForSale> car);

    RoutineHandle inside;
};

/// At the station's gate. Outside is where z, in the space of this object's parent, is below this object's own.
class PoliceGateTrigger : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<PoliceCarForSale> car;
    bool carInTrig = false;
    bool carInStat = false;  ///< The car has gone in.
    bool close = false;      ///< The player is on his way out after the sale.
};

}  // namespace Corvid
