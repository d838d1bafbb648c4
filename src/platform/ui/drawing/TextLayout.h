#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/ui/drawing/Typeface.h"

namespace Platform {

enum class Align { Start, Centre, End };

struct TextFormat {
    Font font = Font::Body;
    float size = 24.0f;  ///< Units to the em.
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;  ///< Start is the top.
    bool wrap = false;               ///< Breaks lines at spaces, besides those that the text breaks itself.
    float leastScale = 0.6f;         ///< How far it may shrink to fit.
    float lineHeight = 1.25f;        ///< Ems.
    float tracking = 0.0f;           ///< Ems added between letters.

    bool operator==(const TextFormat&) const = default;
};

/// Where each letter of a text goes in a rectangle.
struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 pen;  ///< Units from the rectangle's bottom left.
    };

    std::vector<Letter> letters;  ///< Without the spaces.
    Rect bounds;                  ///< From the last baseline to the top of the first capitals.
    float size = 0.0f;            ///< After shrinking.
    bool fits = true;

    static TextLayout Of(std::string_view utf8, const TextFormat& format, Vec2 room);
};

}  // namespace Platform
