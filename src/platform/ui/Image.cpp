/*
 * Draws a widget's picture or plain colour by choosing the area that shows and then one of three
 * shapes for it. An image that is transparent, empty or without area draws nothing.
 */
#include "platform/ui/Image.h"

#include "platform/ui/drawing/Shapes.h"

namespace Platform {
namespace {

Rect FitInside(const Rect& room, const Sprite& sprite) {
    const Vec2 texels{static_cast<float>(sprite.texture->Width()), static_cast<float>(sprite.texture->Height())};
    const Vec2 picture = Scale(sprite.uv.Size(), texels);
    // The smaller ratio decides, so the picture fits both ways: 200 by 100 texels in a room of 100
    // by 100 shrink by 0.5 to 100 by 50, centred.
    const Vec2 half = picture * (0.5f * std::min(room.Size().x / picture.x, room.Size().y / picture.y));
    return {room.Centre() - half, room.Centre() + half};
}

}  // namespace

void Image::Draw(Sketch& sketch, const WidgetFrame& frame) const {
    const float amount = fill == Fill::None ? 1.0f : Clamp01(fillAmount);
    if (color.a <= 0.0f || amount <= 0.0f || !HasArea(frame.rect)) return;

    const Rect whole = keepAspect && sprite.texture ? FitInside(frame.rect, sprite) : frame.rect;
    Rect shown = whole;
    // Only `shown` is cut: at 0.5, a width from 0 to 200 ends at 100. `whole` keeps its full size
    // for `Shapes`.
    if (fill == Fill::Horizontal) shown.max.x = Lerp(whole.min.x, whole.max.x, amount);
    if (fill == Fill::Vertical) shown.max.y = Lerp(whole.min.y, whole.max.y, amount);

    Shapes shapes(sketch, frame, whole, *this);
    if (fill == Fill::Radial) {
        shapes.Arc(arcStart, arcSweep * amount);
    } else if (sprite.texture && sprite.border > 0.0f) {
        shapes.Slices(shown);
    } else {
        shapes.RoundedRect(shown);
    }
}

}  // namespace Platform
