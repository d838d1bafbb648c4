/*
 * Builds a box trailer as one mesh, with the underside of its floor at y = 0 and its running gear
 * below that. Body, floor and axle are laid once from the measures in TrailerSize; what comes in
 * pairs is built for the right side inside Mirrored.
 */
#include "content/vehicles/model/CraftModels.h"

namespace Corvid::Content {

using namespace Finish;

MeshData ModelTrailer() {
    using Size = TrailerSize;
    constexpr float kLength = Size::kFront - Size::kRear, kMiddle = 0.5f * (Size::kFront + Size::kRear);
    constexpr float kSide = 0.5f * Size::kWidth;
    MeshBuilder m;
    With(m, kWhitePaint)
        .ChamferedBox({0.0f, 0.5f * Size::kHeight + 0.06f, kMiddle}, {Size::kWidth, Size::kHeight, kLength}, 0.06f);
    // Wider and longer than the body by 0.04, so it stands out 0.02 all round and covers the
    // body's lower edge, which starts at 0.06.
    With(m, kSteel).Box({0.0f, 0.08f, kMiddle}, {Size::kWidth + 0.04f, 0.16f, kLength + 0.04f});
    With(m, kTrim).Box({0.0f, -0.25f, Size::kAxle - 0.3f}, {1.3f, 0.5f, 2.8f});
    m.Cylinder({-1.0f, -0.7f, Size::kAxle}, {1.0f, -0.7f, Size::kAxle}, 0.1f, 5);
    With(m, kSteel).Box({0.0f, -0.5f, Size::kRear + 0.05f}, {Size::kWidth - 0.1f, 0.2f, 0.1f});
    m.Mirrored([&] {
        const Outline sweep{{Size::kFront - 0.1f, 0.3f},
                            {Size::kFront - 0.1f, 0.75f},
                            {-4.2f, 0.75f},
                            {Size::kRear + 0.1f, 2.0f},
                            {Size::kRear + 0.1f, 0.3f}};
        // Held 0.008 off the wall, since in the same plane the two would flicker.
        With(m, kPaint).Polygon(AtX(sweep, kSide + 0.008f), kRight);
        With(m, {.color = Palette::kAccent})
            .Polygon(AtX(Ellipse({0.5f, 0.5f}, 12), kSide + 0.008f, {-1.2f, 1.5f}), kRight);
        With(m, kTrim).Box({0.75f, -0.45f, -2.3f}, {0.12f, 0.9f, 0.12f});
        m.Box({0.75f, -0.9f, -2.3f}, {0.26f, 0.05f, 0.3f});
        m.Box({kSide - 0.22f, -0.45f, Size::kAxle - 0.68f}, {0.44f, 0.9f, 0.03f});
        With(m, kSteel).Box({kSide - 0.05f, -0.45f, -3.7f}, {0.04f, 0.12f, 2.2f});
        // The hangers reach from the floor down into the rail, which spans -0.51 to -0.39.
        for (const float z : {-2.9f, -4.5f}) m.Box({kSide - 0.08f, -0.22f, z}, {0.04f, 0.45f, 0.08f});
        for (const float x : {0.12f, 0.75f}) m.Box({x, 1.2f, Size::kRear - 0.01f}, {0.04f, 2.1f, 0.04f});
        With(m, kTailLamp).Box({kSide - 0.3f, -0.5f, Size::kRear}, {0.34f, 0.13f, 0.03f});
    });
    return m.Take();
}

}  // namespace Corvid::Content
