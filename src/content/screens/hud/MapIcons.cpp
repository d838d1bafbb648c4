/*
 * Draws symbols of the icon font into square bitmaps and hands them out as sprites for maps and
 * buttons. Print does the blending for the three makers of pictures, which differ in the
 * background they start from and in how often they print. SymbolOf picks the symbol that goes with
 * a type of mission, ready to be passed to any of them.
 */
#include "content/screens/hud/MapIcons.h"

#include "content/screens/theme/Theme.h"
#include "platform/ui/drawing/Typeface.h"

namespace Corvid::Content {
namespace {

using namespace Platform;

constexpr int kPixels = 64;

/// Lays `symbol` over the middle of `picture`, at `share` of its size and grown by `outline` pixels.
void Print(Bitmap& picture, const char* symbol, float share, Color ink, int outline = 0) {
    // Every symbol takes three bytes of UTF-8.
    const auto letter = static_cast<char32_t>((symbol[0] & 0x0F) << 12 | (symbol[1] & 0x3F) << 6 | (symbol[2] & 0x3F));
    const Typeface::Raster glyph = Typeface::Of(Font::Icons).Draw(letter, RoundToInt(share * kPixels), outline);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // Centres the glyph and turns it over, as its rows are taken from the top down while y
            // in the picture runs up. A glyph 40 high has row 0 at y 51 and row 39 at y 12. With
            // its outline it has to fit in kPixels.
            Color32& pixel = picture.At((kPixels - glyph.width) / 2 + x, (kPixels + glyph.height) / 2 - 1 - y);
            pixel = Lerp(pixel.ToColor(), ink, glyph.coverage[y * glyph.width + x] / 255.0f);
        }
    }
}

}  // namespace

Sprite SymbolSprite(const char* symbol) {
    // Clear white and not clear black, so that blending changes only the alpha and the soft edges
    // of the symbol stay white.
    Bitmap picture(kPixels, kPixels, kWhite.WithAlpha(0.0f));
    Print(picture, symbol, 0.94f, kWhite);
    return {Texture::Make(std::move(picture))};
}

Sprite Badge(const char* symbol, Color color) {
    Bitmap picture = Bitmap::Painted(kPixels, kPixels, [color](Vec2 uv) {
        // Pixels inwards from the edge of the disc, negative outside it. The alpha rises from 0 to
        // 1 between 0.5 and 1.5, and the rim turns from ink to the colour between 5 and 6.
        const float fromRim = (0.5f - Distance(uv, {0.5f, 0.5f})) * kPixels;
        return Lerp(Theme::kInk, color, fromRim - 5.0f).WithAlpha(Clamp01(fromRim - 0.5f));
    });
    if (symbol) Print(picture, symbol, 0.64f, Theme::kInk);
    return {Texture::Make(std::move(picture))};
}

Sprite OutlinedSymbol(const char* symbol) {
    Bitmap picture(kPixels, kPixels, Theme::kInk.WithAlpha(0.0f));
    // The dark, grown print has to come first: the white one then covers its middle and leaves
    // only the line.
    Print(picture, symbol, 0.84f, Theme::kInk, 5);
    Print(picture, symbol, 0.84f, kWhite);
    return {Texture::Make(std::move(picture))};
}

const char* SymbolOf(RepeatMissions mission) {
    using namespace Symbol;
    // In the order of RepeatMissions, whose types count from 1: type 1 gives kFinish and type 4
    // kTarget. A type added there needs its symbol at the same place here, and a value of 0 has no
    // entry.
    constexpr const char* kSymbols[kMissionTypeCount] = {kFinish, kKey,   kCar,    kTarget, kPeople,
                                                         kRocket, kAim,   kFlight, kTruck,  kStadium,
                                                         kRadar,  kMedal, kClub,   kBoat,   kFire};
    return kSymbols[static_cast<int>(mission) - 1];
}

}  // namespace Corvid::Content
