#pragma once

#include <span>

#include "core/Prelude.h"
#include "vehicles/craft/HeliRotorController.h"
#include "vehicles/craft/PressedKeyCode.h"

namespace Corvid {

/// The player's helicopter: a body that eight buttons lift, push, turn and tilt. Forces are for each kilogram.
class HelicopterController : public Component {
public:
    Ref<AudioSource> HelicopterSound;
    Ref<Body> HelicopterModel;
    Ref<HeliRotorController> MainRotorController;
    Ref<HeliRotorController> SubRotorController;
    Ref<Object> sitPoint;
    Ref<Object> exitPoint;

    float TurnForce = 3.0f;
    float ForwardForce = 10.0f;
    float ForwardTiltForce = 20.0f;  ///< Degrees.
    float TurnTiltForce = 30.0f;     ///< Degrees.
    float EffectiveHeight = 130.0f;  ///< The height at which no lift is left.
    float turnTiltForcePercent = 1.5f;
    float turnForcePercent = 1.3f;

    // For the VehicleCamera.
    float camDistance = 12.0f;
    float camHeight = 2.0f;
    float camAngle = 12.0f;

    float health = 1000.0f;
    Template destrBody;         ///< The wreck, whose root has a Body.
    Ref<Object> smokeParticle;  ///< Switched on when it is badly damaged.

    Ref<Corvid::DriveVehicle> DriveVehicle;  ///< The pilot.
    Vec2 hMove;                              ///< The stick: x to the right and y forwards, each -1 to 1.
    bool IsOnGround = true;
    float mHealth = 0.0f;
    bool dead = false;

    /// From 0 to 80.
    float EngineForce() const { return engineForce_; }
    void SetEngineForce(float value);

    void AddController();
    void RemoveController();

    /// Once in each step, with the buttons that are held.
    void OnKeyPressed(std::span<const PressedKeyCode> keys);

    void HitVehicle(float damage);
    void DestroyVehicle();

private:
    void OnStart() override;
    void OnStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision&) override { IsOnGround = true; }
    void OnCollisionExit(const Collision&) override { IsOnGround = false; }

    void Lift();
    void Move();
    void Tilt();
    void Yaw(float torque) const;
    float LeastForceByDown() const;

    float engineForce_ = 0.0f;
    float hTurn_ = 0.0f;
    Vec2 hTilt_;  ///< Degrees.
};

}  // namespace Corvid
