#pragma once

#include "platform/render/frame/Lighting.h"
#include "platform/render/gl/Gl.h"

namespace Platform::Gl {

/// The uniforms that all shaders share, laid out as in view.glsl, which says what they mean.
struct ViewBlock {
    using Vec4 = std::array<float, 4>;

    Matrix clip{};
    Matrix sceneryShadow{};
    Matrix movingShadow{};
    Vec4 eye{};
    Vec4 toSun{};
    Color sunlight;
    Color shade;
    Color bounce;
    Color zenith;
    Color horizon;
    Color glare;
    Vec4 air{};
    Vec4 shadow{};
    std::array<Vec4, 3> lampPositions{};
    Vec4 lampReach{};
    std::array<Color, Lighting::kMaxLamps> lampColors{kClear, kClear, kClear, kClear};

    explicit ViewBlock(const View& view);
    ViewBlock(const View& view, const Lighting& lighting, float seconds);

    /// Makes it the one that shaders read.
    void Upload(const BufferName& buffer) const;
};

}  // namespace Platform::Gl
