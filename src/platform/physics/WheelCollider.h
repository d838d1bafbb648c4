#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace Platform {

class Body;
class Collider;

/// Grip over slip: it rises to the extremum, falls to the asymptote and stays there. Values are multiples of the load.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;  ///< Scales both values.

    /// The grip at a slip of 0 or more.
    float operator()(float slip) const;
};

struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float load = 0.0f;          ///< Newtons on the spring.
    float forwardSlip = 0.0f;   ///< Above 0 while the tread outruns the ground; -1 when locked going forwards.
    float sidewaysSlip = 0.0f;  ///< The tangent of the angle at which it slides to its right.
};

/// A sprung ray down from its object that carries, drives, brakes and steers the nearest body above. The object marks
/// the wheel's centre at the top of its travel. Queries do not see it.
class WheelCollider : public Component {
public:
    float radius = 0.35f;
    float mass = 20.0f;               ///< Kilograms; gives the wheel's inertia.
    float suspensionDistance = 0.2f;  ///< Metres of travel.
    float spring = 35000.0f;          ///< Newtons a metre.
    float damper = 4500.0f;           ///< Newtons for each metre a second.
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{.extremumSlip = 0.2f, .asymptoteSlip = 0.5f, .asymptoteValue = 0.75f};

    float motorTorque = 0.0f;  ///< Newton metres.
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;  ///< Degrees; positive turns right.

    float Rpm() const { return spin_ * 30.0f / kPi; }
    bool IsGrounded() const { return GroundHit().has_value(); }
    const std::optional<WheelHit>& GroundHit() const { return hit_; }

    /// How far the wheel's centre hangs below the object, from 0 to `suspensionDistance`.
    float Extension() const { return extension_.value_or(suspensionDistance * 0.5f); }

    /// Stops the wheel and forgets its contact, for a vehicle that is put somewhere else.
    void Reset();

    /// Sets it turning as if it rolled over the ground at `speed` metres a second.
    void RollAt(float speed) { spin_ = speed / radius; }

private:
    friend class WheelSolver;

    void OnEnable() override;
    void OnDisable() override;

    Ref<Body> body_;
    std::optional<WheelHit> hit_;
    std::optional<float> extension_;  ///< Unknown until its first step.
    float spin_ = 0.0f;               ///< Radians a second.
};

}  // namespace Platform
