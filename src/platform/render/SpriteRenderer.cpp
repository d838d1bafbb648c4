/*
 * Draws a sprite as a run of one quad, placed by the drawn pose, while its bounds come from the
 * world pose.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/frame/DrawList.h"

namespace Platform {

Bounds SpriteRenderer::WorldBounds() const {
    // A sprite that faces the camera may turn any way, so its box reaches half the diagonal along
    // each axis: 2.5 for a size of 3 by 4.
    const Vec3 half = faceCamera ? kOne * (0.5f * size.Length()) : Vec3{size.x, size.y, 0.0f} * 0.5f;
    // A negative size mirrors the picture; Max keeps the box's half size positive even then.
    return Bounds::Around(kZero, Max(half, -half)).Placed(Self().WorldPose());
}

void SpriteRenderer::Submit(DrawList& list, const Sighting& sighting) const {
    Pose pose = Self().DrawnPose();
    if (faceCamera) pose.rotation = list.Eye().rotation;
    list.BeginQuads(sprite.texture.get(), sighting.distance, order);
    list.AddQuad({.centre = pose.position,
                  .right = pose.Right() * (0.5f * size.x * pose.scale.x),
                  .up = pose.Up() * (0.5f * size.y * pose.scale.y),
                  .uv = sprite.uv,
                  .color = color.WithAlpha(color.a * sighting.opacity)});
}

}  // namespace Platform
