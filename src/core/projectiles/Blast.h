#pragma once

#include <optional>

#include "core/Prelude.h"
#include "platform/render/Camera.h"

namespace Corvid {

inline constexpr Shake kShellShake{2.5f, 4.0f, 0.2f, 0.7f};
inline constexpr Shake kHeavyShake{4.0f, 6.0f, 0.2f, 1.2f};

/// What an explosion reaches, each once.
struct BlastVictims {
    Refs<StatesManager> people;
    Refs<VehicleHit> things;
};

BlastVictims FindBlastVictims(Vec3 centre, float radius);

/// The share of the damage at `distance`: all of it at the centre and half at the rim.
inline float BlastFalloff(float distance, float radius) {
    return 1.0f - distance / (2.0f * radius);
}

/// The bodies of ragdolls and loose props that are free to move.
std::vector<Body*> LooseBodiesNear(Vec3 centre, float radius);

/// Pushes each of them away with an impulse of `strength` times its distance.
void ThrowLooseBodies(Vec3 centre, float radius, float strength);

/// The first scenery along the forward of `projectile`.
std::optional<Vec3> FusePoint(const Object& projectile);

}  // namespace Corvid
