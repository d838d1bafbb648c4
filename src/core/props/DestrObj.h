#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A prop that falls apart into its children when a vehicle enters its sphere or capsule trigger. The trigger reaches
/// well beyond the prop, so that a fast car meets it a step early; a car on the far side of a wall or a railing is in
/// it too, but cannot get at the prop, and leaves it standing.
class DestrObj : public Component {
public:
    std::string obj;  ///< The pool tag of its effect, if it has one.
    bool up = false;  ///< The effect plays a metre higher.

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void Meet(const Collider& other);
    bool CanGetAt(const Collider& other) const;

    bool broken = false;
};

/// Lets `piece` fall, and has it cleared away once the player has left.
void KnockLoose(Object& piece, float mass);

}  // namespace Corvid
