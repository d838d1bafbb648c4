#pragma once

#include <unordered_map>

#include "platform/render/Texture.h"
#include "platform/ui/drawing/Typeface.h"

namespace Platform {

/// One texture with every letter drawn so far, each at the very size at which it was needed.
class GlyphAtlas {
public:
    struct Glyph {
        Rect box;  ///< Pixels from the pen.
        Rect uv;
    };

    GlyphAtlas();

    const TexturePtr& Picture() const { return picture_; }
    Vec2 WhiteUv() const;

    /// One for which there is no room comes back empty.
    const Glyph& Find(Font font, char32_t letter, int pixelsPerEm, int outline);

    bool IsFull() const { return full_; }

    /// Forgets every letter, and grows if it may.
    void MakeRoom();

private:
    void Clear(int side);
    Glyph Insert(const Typeface::Raster& raster);

    TexturePtr picture_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;

    // Letters are put side by side on shelves, from the bottom up.
    int penX_ = 0;
    int shelfBottom_ = 0;
    int shelfHeight_ = 0;
    bool full_ = false;
};

}  // namespace Platform
