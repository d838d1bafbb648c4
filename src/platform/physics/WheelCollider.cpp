/*
 * Computes tyre grip from slip, and keeps the physics world's list of live wheels in step with
 * enabling and disabling.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/physics/world/PhysicsWorld.h"

namespace Platform {

float FrictionCurve::operator()(float slip) const {
    // With the default curve, a slip of 0.2 gives 1 * 1 * 0.2 / 0.4 = 0.5.
    if (slip < extremumSlip) return stiffness * extremumValue * slip / extremumSlip;
    return stiffness * SmoothStep(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, slip));
}

void WheelCollider::Reset() {
    hit_.reset();
    extension_.reset();
    spin_ = 0.0f;
}

void WheelCollider::OnEnable() {
    PhysicsWorld::Get().wheels.live.Add(*this);
}

void WheelCollider::OnDisable() {
    PhysicsWorld::Get().wheels.live.Remove(*this);
    body_ = nullptr;
    Reset();
}

}  // namespace Platform
