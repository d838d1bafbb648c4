/*
 * Turns text into pen strokes by looking up each character in a table of glyphs and setting them
 * side by side on a grid. The finished line is then scaled to unit height and moved so that its
 * middle lies on the origin.
 */
#include "content/city/art/Lettering.h"

namespace Corvid::Content::City {
namespace {

constexpr float kGridHeight = 6.0f;
constexpr float kGap = 2.0f;

/// Points are pairs of digits on a grid four wide and six tall; a space lifts the pen.
constexpr struct {
    char letter;
    std::string_view strokes;
} kGlyphs[] = {
    {'A', "000516364540 0242"},
    {'B', "00063645443303 3342413000"},
    {'C', "4536160501103041"},
    {'D', "00062644422000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "0006"},
    {'J', "464130100102"},
    {'K', "0006 461303 1340"},
    {'L', "060040"},
    {'M', "0006335650"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645433202"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0610345066"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'0', "100105163645413010"},
    {'1', "051610"},
    {'2', "05163645440100 0040"},
    {'3', "05163645443323 334241301001"},
    {'4', "30360242"},
    {'5', "460603334241301001"},
    {'6', "36160501103041423303"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605041343"},
    {'-', "0333"},
    {'\'', "0605"},
};

}  // namespace

Lettering::Lettering(std::string_view text) {
    float pen = 0.0f;
    for (const char letter : text) {
        // Kept by characters without a glyph, such as a space or a small letter, which leave a
        // blank of 1 plus the gap.
        float advance = 1.0f;
        for (const auto& glyph : kGlyphs) {
            // The search runs on after a match, so a letter listed twice would be drawn twice.
            if (glyph.letter != letter) continue;
            advance = 0.0f;
            strokes.emplace_back();
            for (std::size_t i = 0; i < glyph.strokes.size(); i += 2) {
                if (glyph.strokes[i] == ' ') strokes.emplace_back(), ++i;
                const Vec2 point{static_cast<float>(glyph.strokes[i] - '0'),
                                 static_cast<float>(glyph.strokes[i + 1] - '0')};
                strokes.back().push_back({pen + point.x, point.y});
                advance = std::max(advance, point.x);
            }
        }
        pen += advance + kGap;
    }
    // Drops the gap after the last letter. "IT" moves the pen to 2 and then 8, giving (8 - 2) / 6
    // = 1. Empty text comes out negative, with no strokes.
    width = (pen - kGap) / kGridHeight;
    for (auto& stroke : strokes) {
        for (Vec2& point : stroke) point = point / kGridHeight - Vec2{width, 1.0f} * 0.5f;
    }
}

}  // namespace Corvid::Content::City
