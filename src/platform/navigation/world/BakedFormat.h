#pragma once

#include <cstdint>

#include "platform/math/Vec3.h"

namespace Platform {

/// Opens a baked mesh. Each tile follows as its size in 32 bits and then Detour's own bytes.
struct BakedHeader {
    /// Change it whenever the format or the baker's settings change.
    static constexpr std::uint32_t kStamp = 0x4e415601;

    std::uint32_t stamp = kStamp;
    Vec3 origin;
    float tileSize = 0.0f;  ///< Metres.
    std::int32_t tileCount = 0;
    std::int32_t mostPolygons = 0;  ///< In any one tile.
};

}  // namespace Platform
