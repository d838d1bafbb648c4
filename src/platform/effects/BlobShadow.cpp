#include "platform/effects/BlobShadow.h"

#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/render/frame/DrawList.h"
#include "platform/render/frame/QualityLevel.h"

namespace Platform {
namespace {

constexpr Color kShadowColor = Color::Hex(0x0B1230);
constexpr float kBesideTrueShadows = 0.55f;  ///< What is left of it when moving things cast shadows of their own.
constexpr float kDrawDistance = 70.0f;
constexpr float kSoftness = 0.3f;  ///< Metres that it reaches beyond the footprint.
constexpr float kRayStart = 0.5f;  ///< Metres above the object, whose origin may be just under the ground.
constexpr float kLift = 0.04f;     ///< Metres above the surface, to clear road marks.
constexpr float kLeastUpright = 0.5f;
constexpr int kUnderEverything = -1000;

/// Between a circle and a square, so that it suits a person and a car.
TexturePtr MakeBlobTexture() {
    return Texture::Make(Bitmap::Painted(64, 64, [](Vec2 uv) {
        const Vec2 at = uv * 2.0f - Vec2{1.0f, 1.0f};
        const float distance = std::cbrt(std::pow(std::abs(at.x), 3.0f) + std::pow(std::abs(at.y), 3.0f));
        return kWhite.WithAlpha(SmoothStep(0.0f, 1.0f, InverseLerp(0.98f, 0.4f, distance)));
    }));
}

}  // namespace

BlobShadow::BlobShadow(Vec2 footprint) : size(footprint) {
    drawDistance = kDrawDistance;
}

Bounds BlobShadow::WorldBounds() const {
    const float radius = 0.5f * size.Length() + kSoftness;
    return Bounds::Around(Self().Position() - kUp * (0.5f * reach), {radius, 0.5f * reach + kRayStart, radius});
}

void BlobShadow::OnLateFrame() {
    below_.reset();
    if (!IsSeen()) return;
    const auto hit = Physics::Raycast(Self().DrawnPose().position + kUp * kRayStart, -kUp, reach + kRayStart, ground);
    if (hit && hit->normal.y > kLeastUpright) below_ = {hit->point, hit->normal};
}

void BlobShadow::Submit(DrawList& list, const Sighting& sighting) const {
    static const TexturePtr texture = MakeBlobTexture();
    if (!below_) return;
    const Pose drawn = Self().DrawnPose();
    const Vec3 ahead = ProjectOnPlane(Quat::Yaw(YawOf(drawn.Forward())) * kForward, below_->normal).Normalized();
    const float nearness = InverseLerp(reach, 0.25f * reach, drawn.position.y - below_->point.y);
    const float share = kQualityTable[Graphics::Quality()].movingShadows ? kBesideTrueShadows : 1.0f;

    list.BeginQuads(texture.get(), sighting.distance, kUnderEverything);
    list.AddQuad({.centre = below_->point + below_->normal * kLift,
                  .right = Cross(below_->normal, ahead) * (0.55f * size.x + kSoftness),
                  .up = ahead * (0.55f * size.y + kSoftness),
                  .color = kShadowColor.WithAlpha(opacity * nearness * share * sighting.opacity)});
}

}  // namespace Platform
