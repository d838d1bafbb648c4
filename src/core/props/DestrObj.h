#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A prop that falls apart into its children when a vehicle enters its sphere or capsule trigger.
class DestrObj : public Component {
public:
    std::string obj;  ///< The pool tag of its effect, if it has one.
    bool up = false;  ///< The effect plays a metre higher.

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    bool broken = false;
};

/// Lets `piece` fall, and has it cleared away once the player has left.
void KnockLoose(Object& piece, float mass);

}  // namespace Corvid
