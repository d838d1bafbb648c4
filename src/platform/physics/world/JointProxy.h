#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <memory>

#include "platform/physics/Joint.h"
#include "platform/physics/world/BodyProxy.h"

namespace Platform {

/// A joint as the physics world knows it. Its constraint exists only while there is something for it to hold.
class JointProxy {
public:
    JointProxy(const Object& object, const JointSetup& setup);

    /// Makes or drops the constraint as its bodies come and go. Once before each step.
    void Refresh();
    void Drop();
    bool Holds(const BodyProxy& body) const;

private:
    struct End {
        Ref<Body> body;
        btTransform frame;  ///< From the origin of the body's object.

        btTransform FromCentre() const { return ToBullet(-BodyProxy::Of(*body).Centre(), {}) * frame; }
        bool IsInWorld() const { return body && BodyProxy::Of(*body).rigid.isInWorld(); }
    };

    End own_;
    End other_;
    Vec3 lowLimits_;  ///< Radians.
    Vec3 highLimits_;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

}  // namespace Platform
