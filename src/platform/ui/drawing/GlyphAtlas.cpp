/*
 * Packs letters into one square texture, on shelves that fill from left to right and stack
 * upwards. Each letter is rastered when first asked for and then found by its font, size, outline
 * and code. Single letters are never removed: once one does not fit, new ones come back empty
 * until MakeRoom clears everything, which voids every Glyph given out before.
 */
#include "platform/ui/drawing/GlyphAtlas.h"

namespace Platform {
namespace {

constexpr int kFirstSide = 512;
constexpr int kLargestSide = 2048;
constexpr int kWhiteSide = 4;  ///< Of the white square in the corner.
constexpr int kMargin = 1;     ///< Clear pixels round a letter, which its edge is filtered against.

Vec2 ToVec(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

GlyphAtlas::GlyphAtlas() : picture_(Texture::Make({}, {.mipmaps = false})) {
    Clear(kFirstSide);
}

Vec2 GlyphAtlas::WhiteUv() const {
    // The middle of the white square, at first 2 / 512, so that filtering picks up nothing but
    // white.
    return ToVec(kWhiteSide, kWhiteSide) * (0.5f / static_cast<float>(picture_->Width()));
}

void GlyphAtlas::MakeRoom() {
    // At the largest side this only empties the atlas.
    Clear(std::min(2 * picture_->Width(), kLargestSide));
}

void GlyphAtlas::Clear(int side) {
    // Clear pixels are white too, and letters write alpha alone, so filtering does not darken
    // their edges.
    Bitmap& pixels = picture_->Edit() = Bitmap(side, side, kWhite.WithAlpha(0.0f));
    for (int i = 0; i < kWhiteSide * kWhiteSide; ++i) pixels.At(i % kWhiteSide, i / kWhiteSide) = kWhite;
    glyphs_.clear();
    // The first shelf starts beside the white square and is at least as tall, so the next shelf
    // clears it.
    penX_ = shelfHeight_ = kWhiteSide + kMargin;
    shelfBottom_ = 0;
    full_ = false;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(Font font, char32_t letter, int pixelsPerEm, int outline) {
    // Size and outline have 12 bits each and must stay below 4096, or different styles would share
    // a key. Size 20 with outline 2 gives 2 * 4096 + 20 = 8212, plus the font's bits.
    const auto style = static_cast<std::uint64_t>(static_cast<int>(font) << 24 | outline << 12 | pixelsPerEm);
    const auto [entry, isNew] = glyphs_.try_emplace(style << 32 | letter);
    if (isNew) entry->second = Insert(Typeface::Of(font).Draw(letter, pixelsPerEm, outline));
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Insert(const Typeface::Raster& raster) {
    const int side = picture_->Width();
    const int width = raster.width + 2 * kMargin;
    const int height = raster.height + 2 * kMargin;
    if (penX_ + width > side) {
        shelfBottom_ += shelfHeight_;
        penX_ = shelfHeight_ = 0;
    }
    full_ |= shelfBottom_ + height > side || width > side;
    // Empty results are stored by Find as well, so a letter without coverage is rastered just
    // once.
    if (full_ || raster.coverage.empty()) return {};

    Bitmap& pixels = picture_->Edit();
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            // The raster's rows run from the top and the atlas's from the bottom, so row 0 goes to
            // the highest.
            pixels.At(penX_ + kMargin + x, shelfBottom_ + kMargin + raster.height - 1 - y).a =
                raster.coverage[static_cast<std::size_t>(y) * raster.width + x];
        }
    }
    // The box takes in the margin, to match its uv: a left of 1, a top of 10 and a height of 12
    // put the corner at 0, -3 from the pen.
    const Vec2 corner = ToVec(raster.left - kMargin, raster.top - raster.height - kMargin);
    const Vec2 place = ToVec(penX_, shelfBottom_);
    const Vec2 size = ToVec(width, height);
    penX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return {{corner, corner + size}, {place / static_cast<float>(side), (place + size) / static_cast<float>(side)}};
}

}  // namespace Platform
