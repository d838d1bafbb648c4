/*
 * Places the letters of a UTF-8 text in a rectangle, shrinking the text until it fits or may
 * shrink no further. TextLayout::Of() decodes once, then breaks and measures the lines anew at
 * each size, and places letters only at the size it settles on. Lines are measured in ems and
 * multiplied by the size at the end; y points up, so later lines have lower baselines.
 */
#include "platform/ui/drawing/TextLayout.h"

#include <bit>
#include <string>

namespace Platform {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 0.01f;  ///< Units by which a text may exceed its room through rounding.

struct Line {
    std::u32string_view letters;
    float width = 0.0f;  ///< Ems.
};

std::u32string Decode(std::string_view utf8) {
    std::u32string letters;
    for (const unsigned char byte : utf8) {
        // The count tells the kind of byte: none for ASCII, one for a continuation, more for the
        // start of a longer letter. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9. A continuation with
        // nothing before it is dropped.
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & (0x7F >> leadingOnes);
        if (leadingOnes != 1) {
            letters.push_back(bits);
        } else if (!letters.empty()) {
            letters.back() = letters.back() << 6 | bits;
        }
    }
    return letters;
}

float WidthOf(std::u32string_view letters, const TextFormat& format) {
    Typeface& typeface = Typeface::Of(format.font);
    // Tracking lies only between letters, so one is taken off in advance: three letters have two
    // gaps.
    float width = letters.empty() ? 0.0f : -format.tracking;
    for (const char32_t letter : letters) width += typeface.Advance(letter) + format.tracking;
    return width;
}

/// As many words from the start of `paragraph` as fit into `ems`, and at least one.
Line TakeLine(std::u32string_view paragraph, const TextFormat& format, float ems) {
    Line line;
    for (std::size_t end = 0; end < paragraph.size();) {
        // Searching from end + 1 steps over the space at which the previous try stopped.
        end = format.wrap ? std::min(paragraph.find(U' ', end + 1), paragraph.size()) : paragraph.size();
        const Line longer{paragraph.substr(0, end), WidthOf(paragraph.substr(0, end), format)};
        // The first word is taken even if it is too wide; the line then exceeds the room, and Of()
        // tries a smaller size.
        if (longer.width > ems && !line.letters.empty()) break;
        line = longer;
    }
    return line;
}

std::vector<Line> BreakLines(std::u32string_view letters, const TextFormat& format, float ems) {
    std::vector<Line> lines;
    // The + 1 skips the space or newline that ended the line. Because of <=, a text that ends in a
    // newline gets a last empty line, and there is at least one line, as BlockSize() needs.
    for (std::size_t start = 0; start <= letters.size(); start += lines.back().letters.size() + 1) {
        const std::u32string_view rest = letters.substr(start);
        lines.push_back(TakeLine(rest.substr(0, rest.find(U'\n')), format, ems));
    }
    return lines;
}

/// In ems.
Vec2 BlockSize(const std::vector<Line>& lines, const TextFormat& format) {
    return {std::ranges::max(lines, {}, &Line::width).width,
            Typeface::Of(format.font).CapHeight() + format.lineHeight * static_cast<float>(lines.size() - 1)};
}

float ShareBefore(Align align) {
    return align == Align::Start ? 0.0f : (align == Align::Centre ? 0.5f : 1.0f);
}

void PlaceLetters(TextLayout& layout, const std::vector<Line>& lines, const TextFormat& format, Vec2 room) {
    Typeface& typeface = Typeface::Of(format.font);
    const Vec2 block = BlockSize(lines, format) * layout.size;
    // Start means the top, so vertically the spare room below the block is the complement of the
    // share before it.
    const Vec2 corner = Scale(room - block, {ShareBefore(format.horizontal), 1.0f - ShareBefore(format.vertical)});
    layout.bounds = {corner, corner + block};

    float baseline = layout.bounds.max.y - typeface.CapHeight() * layout.size;
    for (const Line& line : lines) {
        float x = (room.x - line.width * layout.size) * ShareBefore(format.horizontal);
        for (const char32_t letter : line.letters) {
            if (letter != U' ') layout.letters.push_back({letter, {x, baseline}});
            x += (typeface.Advance(letter) + format.tracking) * layout.size;
        }
        baseline -= format.lineHeight * layout.size;
    }
}

}  // namespace

TextLayout TextLayout::Of(std::string_view utf8, const TextFormat& format, Vec2 room) {
    const std::u32string letters = Decode(utf8);
    TextLayout layout{.size = format.size};
    if (letters.empty() || format.size <= 0.0f) return layout;

    for (;; layout.size *= kShrinkStep) {
        const std::vector<Line> lines = BreakLines(letters, format, room.x / layout.size);
        const Vec2 block = BlockSize(lines, format) * layout.size;
        layout.fits = block.x <= room.x + kSlack && block.y <= room.y + kSlack;
        // Stops before a step would pass the limit: from 24 with a least scale of 0.6 the last
        // size tried is about 15.1, as the next, 14.37, is under 14.4. The letters are placed even
        // if they do not fit, with `fits` false.
        if (layout.fits || layout.size * kShrinkStep < std::max(format.size * format.leastScale, 1.0f)) {
            PlaceLetters(layout, lines, format, room);
            return layout;
        }
    }
}

}  // namespace Platform
