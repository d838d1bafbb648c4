/*
 * Steps a grenade through gravity, once for Bullet's flight or repeatedly into a buffer for the
 * preview.
 */
#include "core/projectiles/GrenadePath.h"

namespace Corvid::GrenadePath {
namespace {

constexpr float kRestingSpeed = 0.1f;

}  // namespace

void Step(Vec3& position, Vec3& velocity, float step, float gravity) {
    // The old velocity moves the position before gravity changes it; BulletPath needs this order
    // to read the launch velocity from the first two points.
    position += velocity * step;
    velocity.y -= gravity * step;
}

int Calculate(Vec3 start, float horizontalAngle, float angleInDegrees, float velocity, GrenadeDescription desc,
              std::span<Vec3> buffer, float step) {
    if (buffer.empty()) return 0;
    Vec3 position = buffer[0] = start;
    // The pitch is negated so that a positive angle aims up.
    Vec3 v = Quat::Euler(-angleInDegrees, horizontalAngle, 0.0f) * kForward * velocity;

    std::size_t count = 1;
    // A buffer of 128 points and a step of 0.05 hold 127 steps, or 6.35 seconds.
    for (float time = 0.0f; time < desc.Duration && count < buffer.size() && v.Length() > kRestingSpeed; time += step) {
        Step(position, v, step, desc.Gravity);
        buffer[count++] = position;
    }
    return static_cast<int>(count);
}

}  // namespace Corvid::GrenadePath
