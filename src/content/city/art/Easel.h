#pragma once

#include <string_view>

#include "content/kit/Outline.h"
#include "platform/render/Texture.h"

namespace Corvid::Content::City {

/// Paints smooth-edged shapes on a bitmap, in pixels from its bottom left. Alpha is laid on like the other channels.
class Easel {
public:
    Bitmap bitmap;
    float opacity = 1.0f;

    Easel(int width, int height, Color ground) : bitmap(width, height, ground) {}

    Vec2 Size() const { return {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}; }

    void Box(float x, float y, float width, float height, Color color) { Box(x, y, width, height, color, color); }
    void Box(float x, float y, float width, float height, Color bottom, Color top);
    void Line(Vec2 from, Vec2 to, float width, Color color);
    void Stroke(std::span<const Vec2> points, float width, Color color);
    void Disc(Vec2 centre, float radius, Color color) { Line(centre, centre, radius * 2.0f, color); }
    void Fill(std::span<const Vec2> outline, Color color);

    /// As tall as `room`, and narrowed if need be to fit it.
    void Write(std::string_view text, Vec2 centre, Vec2 room, Color color);

private:
    void Lay(int x, int y, Color color, float coverage);
};

}  // namespace Corvid::Content::City
