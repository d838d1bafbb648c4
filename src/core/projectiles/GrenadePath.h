#pragma once

#include <span>

#include "core/Prelude.h"

namespace Corvid {

/// The data asset of a kind of grenade.
struct BulletObject {
    std::string name;       ///< Also the tag of its pool.
    float velocity = 0.0f;  ///< Metres a second.
    float gravity = 0.0f;
    float step = 0.05f;        ///< Seconds between the points of the preview.
    float destroyTime = 0.0f;  ///< Seconds of flight after which it explodes.
    float explosionRadius = 0.0f;
    float centerDamage = 0.0f;
};

struct GrenadeDescription {
    float Gravity = 0.0f;
    float Duration = 0.0f;
};

namespace GrenadePath {

void Step(Vec3& position, Vec3& velocity, float step, float gravity);

/// Fills `buffer` with the path, and gives the number of points.
int Calculate(Vec3 start, float horizontalAngle, float angleInDegrees, float velocity, GrenadeDescription desc,
              std::span<Vec3> buffer, float step);

/// Degrees from +z towards +x, within [-180, 180].
inline float AngleOfVector(Vec3 vector) {
    return YawOf(vector);
}

}  // namespace GrenadePath

}  // namespace Corvid
