#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace Platform {

class Body;
class JointProxy;

struct JointSetup {
    Ref<Body> connected;
    Vec3 anchor;              ///< In this object's space.
    Vec3 axis = kRight;       ///< The twist axis, in this object's space.
    float twistLow = -20.0f;  ///< Degrees about `axis`.
    float twistHigh = 20.0f;
    float swing1 = 20.0f;  ///< Degrees either way about each of the two other axes.
    float swing2 = 20.0f;
};

/// Pins its object's body to another at one point and limits how far the two turn against each other, counted from how
/// they stand when it wakes. It serves ragdolls and the towing hitch. The two do not collide.
class Joint : public Component {
public:
    using Setup = JointSetup;
    explicit Joint(JointSetup setup);
    ~Joint() override;

private:
    friend class PhysicsWorld;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    JointSetup setup_;
    std::unique_ptr<JointProxy> proxy_;
};

}  // namespace Platform
