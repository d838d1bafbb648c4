#pragma once

#include <span>

#include "platform/math/Vec3.h"

namespace Platform {

class Collider;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Away from the other collider.
};

/// A contact between two solid colliders, as one of them sees it. Good only during the hook.
struct Collision {
    Collider& other;
    Vec3 relativeVelocity;                 ///< Of the other against this, before the contact.
    Vec3 impulse;                          ///< What this side received in the step.
    std::span<const ContactPoint> points;  ///< At least one, except on exit.
};

}  // namespace Platform
