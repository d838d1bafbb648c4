#pragma once

#include "core/Prelude.h"
#include "missions/start/Dialoge.h"

namespace Corvid {

/// The trigger of a start point.
class Mission : public Component {
public:
    std::shared_ptr<const Dialoge> dialoge;
    std::shared_ptr<const Events::EventSystem> endDial;  ///< Without a dialogue, and for a helicopter.
    bool withStars = false;                              ///< Takes a wanted player who comes on foot.
    std::string textMes;                                 ///< What a wanted player is told.
    float timeMes = 0.0f;
    bool inCar = false;   ///< Can be taken by stopping in it.
    bool inHeli = false;  ///< Can be taken by flying into it.
    bool outCar = true;
    bool fastOut = true;
    bool save = true;

    bool cantTake = false;  ///< In its cooldown.

    void InitTrig() { done = false; }

    /// The player has flown a helicopter into the point or its landing ground. It is offered once a visit: turned
    /// down, it is not offered again each time another part of the airframe crosses in, until it has gone away.
    void OfferToHelicopter(Object& vehicle);
    void ForgetHelicopterFartherThan(float metres);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    bool IsOnOffer() const;
    void Begin();

    Ref<Body> rb;          ///< The car that was inside on the last step.
    bool done = false;     ///< A car has fired it.
    Ref<Object> offered_;  ///< The helicopter that was offered it on this visit.
};

/// The wider ground round a start point that a helicopter may take: its rotor reaches well past its cabin, so a pilot
/// who sets down beside the point, or hovers over it, has come to it. Nothing else is offered anything here.
class HelicopterLanding : public Component {
public:
    Ref<Mission> mission;
    float reach = 0.0f;  ///< How far off the helicopter must go before it is offered the point again.

private:
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;
};

}  // namespace Corvid
