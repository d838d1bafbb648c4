#pragma once

#include <concepts>
#include <cstdint>

namespace Platform {

inline constexpr int kLayerCount = 32;

/// A set of layers: bit n stands for layer n.
using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(std::integral auto... layers) {
    return (0u | ... | (1u << layers));
}
constexpr bool Includes(LayerMask mask, int layer) {
    return (mask >> layer & 1u) != 0;
}

inline constexpr LayerMask kAllLayers = ~0u;

/// What a query tests when it is given no mask: everything but layer 2.
inline constexpr LayerMask kDefaultQueryMask = ~MaskOf(2);

}  // namespace Platform
