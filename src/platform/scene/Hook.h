#pragma once

#include <cstdint>

namespace Platform {

/// The hooks of a component that the engine stops calling once it finds that they are not overridden.
enum class Hook {
    Frame,
    LateFrame,
    Step,
    TriggerStay,
    CollisionStay,
    PointerDown,
    PointerUp,
    PointerClick,
    PointerDrag
};

using HookBits = std::uint16_t;

constexpr HookBits BitOf(Hook hook) {
    return static_cast<HookBits>(1u << static_cast<int>(hook));
}

}  // namespace Platform
