/*
 * Builds a wheel lying flat with its face up, while a pose turns the whole of it so that the face
 * looks along +x. A near wheel is a tyre, rim and dark dish in one loft, with spokes and a hub
 * laid over it; a coarse one is a tyre and a single disc.
 */
#include "content/vehicles/model/Wheel.h"

#include "content/vehicles/model/Finish.h"

namespace Corvid::Content {
namespace {

using namespace Finish;

void Spokes(MeshBuilder& m, float rim, float face, const WheelStyle& style) {
    const float pitch = 360.0f / static_cast<float>(style.spokes);
    // Half a spoke's width where it would meet the rim. Five spokes with a share of 0.45 give 0.5
    // * 72 * 0.45 = 16.2 degrees, and so 0.28 of the rim.
    const float half = rim * std::sin(0.5f * pitch * style.spokeShare * kDegToRad);
    for (int spoke = 0; spoke < style.spokes; ++spoke) {
        const auto turned = m.Push({kZero, Quat::Yaw(pitch * static_cast<float>(spoke))});
        const float reach = 0.9f * rim;
        Face(m,
             {{-0.6f * half, face, 0.0f},
              {-half, face - 0.01f, reach},
              {half, face - 0.01f, reach},
              {0.6f * half, face, 0.0f}},
             kUp);
    }
    m.Polygon(AtY(Ellipse({0.32f * rim, 0.32f * rim}, 6), face + 0.004f), kUp);
}

}  // namespace

MeshData WheelModel(float radius, const WheelStyle& style, bool coarse) {
    const int sides = coarse ? 8 : 10;
    const float face = 0.5f * style.width, rim = style.rim * radius;
    const Brush metal{.color = style.color, .gloss = 0.5f};
    const auto ring = [&](float r, float y) { return AtY(Ellipse({r, r}, sides), y); };

    // The inner side faces the arch and is left open.
    MeshBuilder m;
    const auto onItsSide = m.Push({kZero, Quat::Look(kForward, kRight)});
    if (coarse) {
        With(m, kRubber)
            .Loft({{ring(radius, -face)}, {ring(radius, face)}}, {.shading = Shading::Smooth, .capStart = false});
        // Lifted 0.02 off the tyre's flat end, which lies at `face`, or the two would fight for
        // the same pixels.
        With(m, {.color = style.color.Shaded(0.7f)}).Polygon(ring(rim, face + 0.02f), kUp);
        return m.Take();
    }
    With(m, kRubber)
        .Loft({{ring(radius, -face)},
               {ring(radius, face - 0.035f)},
               {ring(rim, face), metal},
               {ring(0.84f * rim, face - 0.02f), kVoid}},
              {.shading = Shading::Smooth, .capStart = false});
    Spokes(With(m, metal), rim, face, style);
    return m.Take();
}

}  // namespace Corvid::Content
