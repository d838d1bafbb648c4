#pragma once

#include "core/Prelude.h"
#include "platform/physics/Physics.h"

namespace Corvid::Ballistics {

/// One ray from `o` along `d`, `r` metres long, that passes through triggers.
inline std::optional<RayHit> RaycastShoot(Vec3 o, Vec3 d, float r, LayerMask lm) {
    return Physics::Raycast(o, d, r, lm);
}

/// Each part uniform from -`reach` to `reach`.
inline Vec3 Scatter(float reach) {
    return {Random().Range(-reach, reach), Random().Range(-reach, reach), Random().Range(-reach, reach)};
}

}  // namespace Corvid::Ballistics
