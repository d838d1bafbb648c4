#pragma once

#include "platform/base/Current.h"
#include "platform/math/Rng.h"

namespace Platform {

/// The engine's one random source.
struct SharedRng : Rng, Current<SharedRng> {
    using Rng::Rng;
};

/// What the game's rules draw from: `Random().Range(0, 5)`. Looks and sounds that only a window shows use their own.
inline Rng& Random() {
    return SharedRng::Get();
}

}  // namespace Platform
