#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

namespace Platform {

/// Flat triangles that are blended over the finished picture, in order. The widgets fill one every drawn frame.
struct ScreenList {
    struct Vertex {
        Vec2 position;  ///< Pixels from the bottom left.
        Vec2 uv;
        Color32 color;
    };

    struct Batch {
        TexturePtr texture;  ///< Plain colour when empty.
        Rect clip;           ///< Pixels.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace Platform
