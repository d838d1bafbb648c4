/*
 * Builds a pier with booths and a wheel stand, and a lighthouse, by adding painted geometry,
 * colliders and pools of light to a Site. The pier lays its two decks first and then dresses them
 * in the frame of its lot, while the lighthouse finds its own place on the shore. The wheel and
 * the light beams are returned as separate meshes about their own origin, so they can turn apart
 * from the fixed scenery.
 */
#include "content/city/plan/Shore.h"
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr float kLighthouseHeight = 27.0f;  ///< Of its gallery.
constexpr float kLampHeight = 2.3f;         ///< Over the gallery.
constexpr Color kFairground[] = {Color::Hex(0xF0524F), kAccent, Color::Hex(0x35B5B0), Color::Hex(0x4A9BE0),
                                 Color::Hex(0xF08BB4)};

// The plan must start at the near left corner and run near right, far right, since the corners are
// read by index. The top is at height 0.
void Deck(Site& site, const Outline& plan) {
    constexpr float kBay = 5.0f;
    site.FloorOverWater(AtY(plan, 0.0f), kWalkArea);
    site.Draw(Reach::Distant, [&](MeshBuilder& m) { Walls(m.Paint(kChalk), plan, -0.7f, 0.0f); });
    site.Sketch(Reach::Distant, [&](MeshBuilder& m) { Lid(m.Paint(kWood.Shaded(1.15f)), plan, 0.0f); });
    // Bays are laid whole, so a deck whose length is a multiple of 5 ends flush with its planks.
    for (float z = plan[0].y; z < plan[2].y; z += kBay) {
        site.close.Paint(kWood.Shaded(1.28f))
            .Quad({plan[0].x, 0, z}, {plan[0].x, 0, z + kBay}, {plan[1].x, 0, z + kBay}, {plan[1].x, 0, z},
                  Atlas::Get().planks);
    }
    // Posts are counted back from the far end, three abreast and 10 m apart, and stop at z = 20 or
    // at the near edge. A deck from 0 to 60 gets rows at 59.5, 49.5, 39.5 and 29.5.
    for (float z = plan[2].y - 0.5f; z > std::max(plan[0].y, 20.0f); z -= 2.0f * kBay) {
        for (const float x : {plan[0].x + 0.5f, 0.0f, plan[1].x - 0.5f}) {
            site.Draw(Reach::Middle, [&](MeshBuilder& m) {
                // The subtraction turns the sea level into a height in this frame; the posts reach
                // half a metre below it.
                Walls(m.Paint(kBark), Circle({x, z}, 0.45f, 4), kSeaLevel - kGroundLevel - 0.5f, -0.1f, 0.6f);
            });
        }
    }
}

/// A round booth under a striped tent roof.
void Booth(Site& site, Vec3 at, float radius) {
    const Color stripe = site.rng.Pick(kFairground);
    // A share of the booth's radius at a height. Share 0 shrinks the ring to a point, which closes
    // the tent at its peak.
    const auto ring = [&](float share, float y) { return Ring{AtY(Circle(Plan(at), radius * share, 12), y)}; };
    site.Draw(Reach::Middle, [&](MeshBuilder& m) {
        // With 12 sides, an even number, the stripes alternate all the way round without two alike
        // meeting.
        m.Loft({ring(1.25f, 2.6f), ring(1.25f, 3.0f), ring(0.4f, 3.0f + radius * 0.45f), ring(0.0f, 3.0f + radius)},
               {.paint = [&](int, int side, Brush& brush) { brush = {side % 2 ? stripe : kChalk}; }});
        m.Paint(stripe).ExtrudeY(Circle(Plan(at), radius, 8), 0.0f, 1.1f);
    });
    Walls(site.lit.Paint(kWhite, 0.0f, 1.0f), Circle(Plan(at), radius * 0.8f, 6), 0.7f, 2.6f,
          site.rng.Pick(Atlas::Get().shopfronts), 9.0f);
    // A square as wide as 1.6 radii lies 0.2 radii inside the counter at its faces and pokes out
    // about 0.13 at its corners.
    site.Solid(at, {radius * 1.6f, 3.0f, radius * 1.6f});
    site.Pool(at, radius * 3.0f);
}

void WheelStand(Site& site) {
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        // Each leg keeps 0.55 of its foot's z offset at the top, so the front and back pairs meet
        // the axle at separate points.
        for (const Vec2 foot : RoundedRect({20, 9}, 0.0f))
            m.Paint(kChalk).Cone(kWheelHub.Flat() + Lift(foot, 0), kWheelHub + kForward * (foot.y * 0.55f), 0.6f, 0.4f,
                                 5);
        m.Paint(kDanger).Cylinder(kWheelHub - kForward * 3.0f, kWheelHub + kForward * 3.0f, 1.3f);
    });
    site.Mass(kDanger, kWheelHub.Flat(), {22, 1.0f, 10.5f});
    site.Pool(kWheelHub.Flat(), 22.0f);
}

}  // namespace

MeshData BigWheel() {
    constexpr int kSpokes = 16;
    constexpr float kRadius = 19.0f;
    MeshBuilder m;
    // Unit directions, scaled below for the spokes, the rims and the cabins alike, so that they
    // stay aligned.
    const Outline ring = Ellipse({1, 1}, kSpokes);
    for (int i = 0; i < kSpokes; ++i) {
        // The modulo lets the last segment, from spoke 15 to 16, close on spoke 0.
        const auto at = [&](int spoke, float radius, float z) {
            return Vec3{ring[spoke % kSpokes].x * radius, ring[spoke % kSpokes].y * radius, z};
        };
        // The first four colours go to the cabins and repeat evenly over 16 spokes; the fifth is
        // left for the rims.
        const Color color = kFairground[i % 4];
        for (const float z : {-1.3f, 1.3f}) {
            // The hub end lies further out than the rim end, at z = 2.08 against 1.3, so the two
            // sets of spokes spread towards the axle.
            m.Paint(kChalk, 0.0f, 0.8f).Cylinder(at(i, 0, z * 1.6f), at(i, kRadius, z), 0.14f, 3);
            m.Paint(kFairground[4], 0.0f, 1.0f).Cylinder(at(i, kRadius, z), at(i + 1, kRadius, z), 0.24f, 3);
        }
        m.Paint(kFairground[2], 0.0f, 1.0f).Cylinder(at(i, kRadius * 0.6f, 0), at(i + 1, kRadius * 0.6f, 0), 0.2f, 3);
        // The cabins are drums, which look upright however far the wheel has turned.
        const auto drum = [&](float z, float radius) {
            return AtZ(Ellipse({radius, radius}, 7), z, ring[i] * (kRadius + 0.9f));
        };
        m.Paint(color, 0.2f, 0.9f)
            .Loft({{drum(-1.9f, 0.9f)},
                   {drum(-1.0f, 1.5f), Brush{kGlass, 0.6f, 0.6f}},
                   {drum(1.0f, 1.5f), Brush{color, 0.9f}},
                   {drum(1.9f, 0.9f)}});
    }
    return m.Take();
}

void Models::Pier(Site& site, const Lot& lot) {
    const float half = lot.width * 0.5f;
    // The walkway and the wider head share the edge at kPierHead, so the floor runs on without a
    // gap.
    Deck(site, Footprint(-half, half, 0, kPierHead));
    Deck(site, Footprint(-kPierHeadHalfWidth, kPierHeadHalfWidth, kPierHead, lot.depth));
    for (const float side : {-1.0f, 1.0f}) {
        const float walk = side * (half - 0.2f), head = side * (kPierHeadHalfWidth - 0.2f), end = lot.depth - 0.2f;
        // Each side's railing follows the walkway, steps out along the head and ends at the middle
        // of the far edge, where the two halves meet. It starts at z = 1, which leaves the
        // landward end open.
        Fence(site, Fencing::Railing,
              {{walk, 0, 1}, {walk, 0, kPierHead + 0.2f}, {head, 0, kPierHead + 0.2f}, {head, 0, end}, {0, 0, end}});
        // Lamps stand at 14, 36, 58 and so on, with a bench halfway to the next.
        for (float z = 14.0f; z < kPierHead; z += 22.0f) {
            site.Put(Lamp::Lantern, {side * (half - 0.9f), 0, z});
            site.Put(Breakable::Bench, {side * (half - 1.0f), 0, z + 11.0f}, side * -90.0f);
        }
        site.Mass(kChalk, {side * 6.2f, 0, 2}, {1.5f, 7.5f, 1.5f}, Reach::Middle);
        site.close.Paint(kDanger).Lathe({side * 6.2f, 7.5f, 2}, {{1.4f, 0}, {0.5f, 1.0f}, {0, 2.6f}}, 8, Shading::Flat);
        Booth(site, {side * 19.5f, 0, 130}, 3.2f);
    }
    Booth(site, {10, 0, 117}, 2.0f);
    // Two boards back to back about z = 2, between the gate towers, so the name reads from either
    // direction.
    for (const float turn : {0.0f, 180.0f})
        site.Within(At({0, 0, 2}, turn), [&] { Signboard(site, "GULL PIER", {0, 6.1f}, 1.25f, kAccent, kDeepSea); });
    WheelStand(site);
}

Vec3 LighthouseLamp() {
    return OnShore(kLighthouse, 1.0f) + kUp * (kLighthouseHeight + kLampHeight);
}

MeshData LighthouseBeams() {
    constexpr float kLength = 130.0f;
    MeshBuilder m;
    // One cone each way along z, widening from 0.8 to 9.
    for (const float way : {-1.0f, 1.0f}) m.Paint(kSun).Cone(kZero, kForward * (way * kLength), 0.8f, 9.0f, 6);
    // The vertices at the lamp are faintly opaque and those at the far end are clear, so
    // interpolation fades the beam along its length.
    for (Vertex& vertex : m.Since(0)) vertex.color = kSun.WithAlpha(std::abs(vertex.position.z) < 1.0f ? 0.16f : 0.0f);
    return m.Take();
}

void ModelLighthouse(Site& site) {
    constexpr int kBands = 5;
    constexpr float kHeight = kLighthouseHeight;
    // Takes back the height that LighthouseLamp added, which puts the origin at the tower's foot
    // and keeps the two in step.
    site.Within(At(LighthouseLamp() - kUp * (kHeight + kLampHeight)), [&] {
        site.Draw(Reach::Distant, [&](MeshBuilder& m) {
            std::vector<Ring> rings;
            // Five bands need six rings. The radius tapers from 4.2 at the ground to 2.4 under the
            // gallery.
            for (int i = 0; i <= kBands; ++i)
                rings.push_back(
                    {AtY(Circle({}, 4.2f - 0.36f * i, 10), kHeight * i / kBands), Brush{i % 2 ? kDanger : kChalk}});
            m.Loft(rings);
            // The plinth starts 4 m below the foot, so it still meets ground that falls away.
            m.Paint(kConcrete).Lathe(kZero, {{6.0f, -4}, {5.0f, 1.6f}}, 10, Shading::Flat);
            m.Paint(kIron).Lathe(kUp * kHeight, {{2.4f, -1}, {3.7f, 0}, {3.7f, 0.4f}}, 10, Shading::Flat);
            Walls(m.Paint(kHorizon, 0.6f), Circle({}, 1.9f, 8), kHeight, kHeight + 3.6f);
            m.Paint(kDanger).Lathe(kUp * (kHeight + 3.6f), {{2.6f, 0}, {0.5f, 1.9f}, {0, 3.4f}}, 10, Shading::Flat);
        });
        // The glow sits just outside the glass, at radius 2.0 against 1.9, or it would be hidden.
        // Its middle, 2.3 above the gallery, is the height of the lamp.
        Walls(site.lit.Paint(kSun, 0.5f, 1.0f), Circle({}, 2.0f, 8), kHeight + 1.2f, kHeight + 3.4f, 1.0f);
        Walls(site.lace.Paint(kIron), Circle({}, 3.6f, 10), kHeight + 0.4f, kHeight + 1.5f, Atlas::Get().railing, 2.0f);
        // Two squares an eighth of a turn apart stand in for the round tower.
        for (const float turn : {0.0f, 45.0f})
            site.Within(At(kZero, turn), [&] { site.Solid(-kUp, {7, kHeight + 4.0f, 7}); });
        site.Pool(kZero, 14.0f);
    });
}

}  // namespace Corvid::Content::City
