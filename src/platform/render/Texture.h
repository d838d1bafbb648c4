#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/MeshData.h"

namespace Platform {

/// Pixels in memory, bottom row first, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = kClear)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Bilinear, clamped at the edges.
    Color Sample(Vec2 uv) const;

    /// A PNG or SVG among the data files; an SVG is drawn `width` pixels wide.
    static Bitmap Load(std::string_view relativePath, int width = 0);
};

struct TextureSetup {
    bool repeat = false;
    bool mipmaps = true;
};

/// A picture that materials, sprites and widgets share. Like a Mesh it needs no GL context.
class Texture {
public:
    static std::shared_ptr<Texture> Make(Bitmap bitmap, TextureSetup setup = {});

    /// One that a camera draws into.
    static std::shared_ptr<Texture> MakeTarget(int width, int height);

    int Width() const;
    int Height() const;

    /// Null for a target.
    const Bitmap* Pixels() const;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A picture, or a piece of one, for widgets and sprites.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float border = 0.0f;  ///< Pixels along each edge that a widget does not stretch.
};

}  // namespace Platform
