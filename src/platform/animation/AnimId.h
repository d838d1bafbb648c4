#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

/// The name of a parameter or state, a literal, with its hash worked out once.
struct AnimId {
    std::string_view name;
    std::uint32_t hash = 2166136261u;

    constexpr AnimId() = default;
    constexpr AnimId(const char* text) : name(text) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }

    constexpr bool operator==(const AnimId& other) const { return hash == other.hash; }
};

}  // namespace Platform
