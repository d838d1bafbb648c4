#include "content/effects/Puff.h"

namespace Corvid::Content {

using namespace Platform;

// The lobes are balls. Each has a say in the light by how far it stands out at the point, so they melt together.
Color Puff::At(Vec2 point) const {
    constexpr Vec2 kToLight{-0.35f, 0.85f};
    float inside = -kInfinity;
    float light = 0.0f;
    float weights = 1e-12f;
    for (const auto& [centre, radius] : lobes) {
        const Vec2 offset = point - centre;
        inside = std::max(inside, radius - offset.Length());
        const float weight = Square(Square(std::max(Square(radius + softness) - offset.LengthSquared(), 0.0f) * 10.0f));
        light += weight * Dot(offset, kToLight) / radius;
        weights += weight;
    }
    const float lit = SmoothStep(0.0f, 1.0f, InverseLerp(-0.75f, 0.3f, light / weights));
    return Lerp(shadow, kWhite, lit).WithAlpha(SmoothStep(0.0f, 1.0f, inside / softness));
}

}  // namespace Corvid::Content
