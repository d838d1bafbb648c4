#pragma once

#include <functional>
#include <memory>
#include <string>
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

    /// Asks `paint` for the colour at the middle of each pixel, given from 0 to 1 each way.
    static Bitmap Painted(int columns, int rows, const std::function<Color(Vec2 uv)>& paint);

    /// A PNG or SVG among the data files; an SVG is drawn `width` pixels wide.
    static Bitmap Load(std::string_view relativePath, int width = 0);

    /// Writes a PNG file; throws when it cannot.
    void Save(const std::string& path) const;
};

struct TextureSetup {
    bool repeat = false;
    bool mipmaps = true;
    /// Its pixels go once a device has copied them: for a large picture that nothing reads and a single device draws.
    bool drawnOnly = false;
};

/// A picture that materials, sprites and widgets share. Like a Mesh it needs no GL context.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> Make(Bitmap bitmap, TextureSetup setup = {});

    /// One that a camera draws into.
    static std::shared_ptr<Texture> MakeTarget(int width, int height);

    int Width() const { return bitmap_.width; }
    int Height() const { return bitmap_.height; }
    bool IsTarget() const { return target_; }
    const TextureSetup& Setup() const { return setup_; }

    /// Null for a target, and empty once a device has copied one that is only drawn.
    const Bitmap* Pixels() const { return target_ ? nullptr : &bitmap_; }

    /// The pixels, to change or replace before the next drawing. Call it anew for every change.
    Bitmap& Edit();

    /// Rises with every change.
    std::uint32_t Revision() const { return revision_; }

    /// Told by the device that has just copied it. Throws for one that has let its pixels go already.
    void Copied() const;

private:
    mutable Bitmap bitmap_;  ///< Of a target, only the size; and so of one that is only drawn, once it is copied.
    TextureSetup setup_;
    std::uint32_t revision_ = 1;
    bool target_ = false;
    mutable bool letGo_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A picture, or a piece of one, for widgets and sprites.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float border = 0.0f;  ///< Pixels along each edge that a widget does not stretch.
};

}  // namespace Platform
