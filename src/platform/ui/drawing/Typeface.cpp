/*
 * Reads fonts with FreeType, measures letters in ems and draws them as coverage bitmaps. Of()
 * opens each font once and keeps it. Advance() and Draw() load letters into the same glyph slot of
 * the face, so each takes what it needs before the next load.
 */
#include "platform/ui/drawing/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/base/DataFiles.h"
#include "platform/base/Fatal.h"

namespace Platform {
namespace {

/// By Font.
constexpr std::array kFiles{"fonts/Inter-Medium.otf", "fonts/Inter-Bold.otf", "fonts/LeagueSpartan-Bold.otf",
                            "fonts/MaterialIcons-Regular.ttf"};

// FreeType gives stroke radii in 64ths of a pixel.
constexpr int kSubpixels = 64;

Typeface::Raster Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Typeface::Raster raster{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top};
    for (int y = 0; y < raster.height; ++y) {
        // A bitmap row may be padded to `pitch` bytes, so rows are copied one at a time to leave
        // the coverage tightly packed.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        raster.coverage.insert(raster.coverage.end(), row, row + raster.width);
    }
    return raster;
}

}  // namespace

struct Typeface::File {
    // Closing the library also closes the face. The stroker belongs to the library and so goes
    // first. This runs too when the constructor of Typeface throws, as file_ is complete by then.
    ~File() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    float Ems(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Int32 hinting = FT_LOAD_NO_HINTING;
    std::unordered_map<char32_t, float> advances;
};

Typeface& Typeface::Of(Font font) {
    // The order of kFiles must match that of Font. If the constructor throws, the slot stays empty
    // and the next call tries again.
    static std::array<std::optional<Typeface>, kFiles.size()> typefaces;
    const auto index = static_cast<std::size_t>(font);
    return typefaces[index] ? *typefaces[index] : typefaces[index].emplace(kFiles[index]);
}

Typeface::Typeface(const char* file) : file_(std::make_unique<File>()) {
    if (FT_Init_FreeType(&file_->library) != 0 || FT_Stroker_New(file_->library, &file_->stroker) != 0 ||
        FT_New_Face(file_->library, DataFiles::Find(file).c_str(), 0, &file_->face) != 0) {
        throw Fatal(std::string("A font cannot be read: ") + file);
    }
    // A font of symbols has no capitals: its pictures fill the em, and hinting would only bend them.
    if (FT_Load_Char(file_->face, 'H', FT_LOAD_NO_SCALE) == 0 && FT_Get_Char_Index(file_->face, '?') != 0) {
        capHeight_ = file_->Ems(file_->face->glyph->metrics.horiBearingY);
        file_->hinting = FT_LOAD_TARGET_LIGHT;
    }
}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t letter) {
    // A letter that fails to load keeps the width 0 and is not tried again.
    const auto [entry, isNew] = file_->advances.try_emplace(letter, 0.0f);
    if (isNew && FT_Load_Char(file_->face, letter, FT_LOAD_NO_SCALE) == 0) {
        entry->second = file_->Ems(file_->face->glyph->metrics.horiAdvance);
    }
    return entry->second;
}

Typeface::Raster Typeface::Draw(char32_t letter, int pixelsPerEm, int outline) {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(file_->face, 0, pixelsPerEm) != 0 ||
        FT_Load_Char(file_->face, letter, file_->hinting) != 0 || FT_Get_Glyph(file_->face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(file_->stroker, outline * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph by its outer border, which encloses the letter itself, so the bitmap
        // is the letter grown and not a hollow line.
        FT_Glyph_StrokeBorder(&glyph, file_->stroker, false, true);
    }
    Raster raster;
    // On success the outline is freed and `glyph` becomes the bitmap, which is what makes the cast
    // valid. On failure it is still the outline; either way one FT_Done_Glyph is left to do.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        raster = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return raster;
}

}  // namespace Platform
