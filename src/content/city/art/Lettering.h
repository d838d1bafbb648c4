#pragma once

#include <string_view>

#include "content/kit/Outline.h"

namespace Corvid::Content::City {

/// A line of capitals and digits as the strokes of a sign writer's pen, one unit tall and centred on the origin.
struct Lettering {
    std::vector<std::vector<Vec2>> strokes;
    float width = 0.0f;

    explicit Lettering(std::string_view text);
};

}  // namespace Corvid::Content::City
