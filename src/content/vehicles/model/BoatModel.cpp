/*
 * Builds a motor boat as a single mesh: a lofted hull with a sunken cockpit, then the fittings
 * placed in and on it. Hull strings together cross sections from Station, and ModelBoat mirrors
 * whatever comes in pairs. The cockpit's ends are shared constants, so the hull, the rear bench
 * and the dashboard move together when one changes.
 */
#include "content/vehicles/model/CraftModels.h"

namespace Corvid::Content {
namespace {

using namespace Finish;

constexpr float kCockpitFront = 0.55f;
constexpr float kCockpitRear = -2.0f;
constexpr Brush kTeak{.color = Color::Hex(0xC08A55), .gloss = 0.3f, .jitter = 0.05f};

/// A section of the hull, from the keel round the right side and back. In the cockpit its deck sinks to the floor.
Ring Station(float z, float beam, float keel, float sheer, bool cockpit = false) {
    // Here `beam` is the half width. With 1.08 and a sheer of 0.74, a closed deck lies at about
    // 0.826.
    const float deck = cockpit ? kBoatSeat.y : sheer + 0.08f * beam;
    const Outline right{{0.78f * beam, Lerp(keel, sheer, 0.33f)},
                        {0.93f * beam, Lerp(keel, sheer, 0.62f)},
                        {beam, sheer - 0.08f},
                        {0.97f * beam, sheer},
                        {0.78f * beam, sheer + 0.04f},
                        {0.74f * beam, deck}};
    Outline outline{{0.0f, keel}};
    outline.insert(outline.end(), right.begin(), right.end());
    // Runs back from the deck to the keel, whose point on the centre line is not repeated: 1 + 6 +
    // 6 makes 13 points.
    for (auto point = right.rbegin(); point != right.rend(); ++point) outline.push_back({-point->x, point->y});
    return {AtZ(outline, z)};
}

void Hull(MeshBuilder& m) {
    // One brush for each strip from the keel up to the deck. The 13 sides fold onto these seven,
    // as side 12 pairs with 0 and side 6 is the deck, so a new point in Station needs a new entry
    // and a new fold.
    static constexpr Brush kStrakes[] = {kTrim, kWhitePaint, kPaint, kChrome, kWhitePaint, kWhitePaint, kTeak};
    With(m, kWhitePaint)
        .Loft(
            {Station(3.2f, 0.03f, 0.62f, 0.9f), Station(2.6f, 0.45f, 0.05f, 0.86f), Station(1.7f, 0.87f, -0.28f, 0.8f),
             Station(kCockpitFront, 1.08f, -0.35f, 0.74f), Station(kCockpitFront - 0.02f, 1.08f, -0.35f, 0.74f, true),
             Station(kCockpitRear + 0.02f, 1.08f, -0.33f, 0.64f, true), Station(kCockpitRear, 1.08f, -0.33f, 0.64f),
             Station(-2.7f, 1.0f, -0.3f, 0.58f)},
            {.paint = [](int, int side, Brush& brush) { brush = kStrakes[std::min(side, 12 - side)]; }});
}

void Windscreen(MeshBuilder& m) {
    const std::vector<Vec3> foot{
        {0.0f, 0.82f, 1.0f}, {0.62f, 0.81f, 0.85f}, {0.92f, 0.77f, 0.4f}, {0.95f, 0.72f, -0.5f}};
    const std::vector<Vec3> top{
        {0.0f, 1.2f, 0.62f}, {0.55f, 1.2f, 0.52f}, {0.84f, 1.14f, 0.18f}, {0.95f, 0.76f, -0.5f}};
    for (std::size_t i = 1; i < foot.size(); ++i) {
        // Each pane is laid twice, facing opposite ways, so that the glass shows from inside and
        // outside.
        for (const float side : {1.0f, -1.0f})
            Face(With(m, kGlass), {foot[i - 1], top[i - 1], top[i], foot[i]}, (kRight + kForward) * side);
    }
    With(m, kChrome).Tube(top, {0.02f}, 4);
    m.Cylinder(foot[1], top[1], 0.018f, 4);
    m.Tube({{0.72f, 0.83f, 1.5f}, {0.66f, 1.0f, 1.7f}, {0.33f, 1.06f, 2.55f}, {0.0f, 1.08f, 3.0f}}, {0.016f}, 4);
}

}  // namespace

MeshData ModelBoat() {
    MeshBuilder m;
    Hull(m);
    m.Mirrored([&] {
        Windscreen(m);
        Seat(With(m, kPaint), kBoatSeat);
        With(m, kTrim).ChamferedBox({0.34f, 0.6f, -2.88f}, {0.34f, 0.36f, 0.52f}, 0.08f);
        // The leg reaches well below the keel, so that the propeller stays in the water when the bow lifts.
        With(m, kSteel).Box({0.34f, -0.2f, -2.88f}, {0.1f, 1.3f, 0.26f});
    });
    With(m, kPaint).ChamferedBox({0.0f, 0.36f, kCockpitRear + 0.3f}, {1.56f, 0.26f, 0.5f}, 0.05f);
    m.ChamferedBox({0.0f, 0.62f, kCockpitRear + 0.08f}, {1.56f, 0.4f, 0.16f}, 0.05f);
    With(m, kTrim).Box({0.0f, 0.74f, kCockpitFront - 0.15f}, {1.6f, 0.2f, 0.32f});
    // Outside the mirrored block, so one of the two seats gets a wheel.
    SteeringWheel(m, kBoatSeat);
    return m.Take();
}

}  // namespace Corvid::Content
