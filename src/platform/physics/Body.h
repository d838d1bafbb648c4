#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace Platform {

class BodyProxy;

/// The axes of its own about which a body cannot be turned by contacts or torques.
enum class Freeze { None = 0, RotationX = 1, RotationY = 2, RotationZ = 4, Rotation = 7 };

struct BodySetup {
    float mass = 1.0f;  ///< Kilograms.
    float drag = 0.0f;  ///< Each step damps the velocity by 1 / (1 + drag x step time).
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool kinematic = false;  ///< Follows its transform instead of moving it.
    bool swept = false;      ///< Fast: must not pass through a wall between two steps.
    Freeze freeze = Freeze::None;
};

/// A rigid body, made of the colliders at and below its object that have no nearer body. Bodies nest. Writing the
/// transform moves it, and keeps its velocity. Everything here can be set before it wakes, and values that are not
/// finite are refused and logged.
class Body : public Component {
public:
    using Setup = BodySetup;
    explicit Body(BodySetup setup = {});
    ~Body() override;

    float Mass() const { return setup_.mass; }
    float Drag() const { return setup_.drag; }
    float AngularDrag() const { return setup_.angularDrag; }
    bool UsesGravity() const { return setup_.useGravity; }
    bool IsKinematic() const { return setup_.kinematic; }
    void SetMass(float mass);
    void SetDrag(float drag);
    void SetAngularDrag(float drag);
    void SetUseGravity(bool use);
    void SetKinematic(bool kinematic);
    void SetFreeze(Freeze freeze);

    /// In its object's space. Until it is set, the middle of the solid colliders.
    Vec3 CentreOfMass() const;
    void SetCentreOfMass(Vec3 local);
    Vec3 WorldCentreOfMass() const { return Self().ToWorld(CentreOfMass()); }

    /// Metres and radians a second, in world space. Zero while kinematic, and after being deactivated.
    Vec3 Velocity() const;
    Vec3 AngularVelocity() const;
    Vec3 VelocityAt(Vec3 worldPoint) const;
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);

    /// Forces and torques are gathered until the next step; impulses act at once. All are in world space.
    void AddForce(Vec3 force);
    void AddForceAt(Vec3 force, Vec3 worldPoint);
    void AddTorque(Vec3 torque);
    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);

private:
    friend class BodyProxy;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    /// Whether a force or a change of velocity has any effect; if so, it wakes the body.
    bool Accepts(Vec3 value, std::string_view what) const;

    BodySetup setup_;
    std::unique_ptr<BodyProxy> proxy_;
};

}  // namespace Platform
