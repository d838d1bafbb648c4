/*
 * Filters touches on an image by the alpha of the pixel under them: the screen point becomes a
 * share of the widget's rectangle, the share a place in the sprite's own part of the texture, and
 * the sample there decides. Without pixels to sample, each touch counts as a hit.
 */
#include "frontend/widgets/AlphaButtonClickMask.h"

#include "platform/base/Log.h"
#include "platform/ui/Image.h"

namespace Corvid {
namespace {

constexpr float kLeastOpacity = 0.1f;

const Bitmap* PixelsOf(const Image* image) {
    return image && image->sprite.texture ? image->sprite.texture->Pixels() : nullptr;
}

}  // namespace

void AlphaButtonClickMask::OnStart() {
    if (!PixelsOf(Self().Get<Image>())) Log::Error("This script need an Image with a readbale Texture2D to work.");
}

bool AlphaButtonClickMask::Hits(Vec2 screenPoint) const {
    const Image* image = Self().Get<Image>();
    const Bitmap* pixels = PixelsOf(image);
    if (!pixels) return true;
    const WidgetFrame frame = Self().Need<Widget>().Frame();
    const Vec2 point = frame.ToLocal(screenPoint);
    const Vec2 share{InverseLerp(frame.rect.min.x, frame.rect.max.x, point.x),
                     InverseLerp(frame.rect.min.y, frame.rect.max.y, point.y)};
    return pixels->Sample(image->sprite.uv.min + Scale(share, image->sprite.uv.Size())).a > kLeastOpacity;
}

}  // namespace Corvid
