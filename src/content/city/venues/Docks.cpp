#include "content/city/buildings/Buildings.h"
#include "content/city/ground/Ground.h"
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City::Models {
namespace {

using namespace Palette;

constexpr float kWaterline = kSeaLevel - kGroundLevel;
constexpr float kJettyLevel = kWaterline + 0.7f;

/// Made ground that juts out from the coast road, with a slipway on its right, and on its left as well if `bothSides`.
/// It starts under the pavement, whose edge need not be straight. A railing runs along each side, open only onto the
/// top of a slipway, so that he does not walk off into the water beside the coast road's railing, and a swimmer who
/// comes up a slipway steps onto the quay. The slipway's own far side is railed too, along its landing and the top of
/// its ramp, which stand nearly as high above the water as the quay.
void Apron(Site& site, MeshBuilder& sheet, Color color, Vec2 size, bool bothSides) {
    constexpr float kTuck = 3.5f, kBelowPavement = -0.03f, kInset = 0.15f;
    // The middle of its landing, which is 4 m long and starts under the pavement, so that no gap is left between them.
    constexpr Vec2 kSlipway{1.7f, 1.5f};
    const Outline plan = Footprint(size.x * -0.5f, size.x * 0.5f, -kTuck, size.y);
    site.Ground(sheet, color, AtY(plan, kBelowPavement), kWalkArea);
    site.Within(At(kUp * (kBelowPavement - kGroundLevel)), [&] {
        for (std::size_t i = 1; i < plan.size(); ++i) QuayWall(site, Lift(plan[i]), Lift(plan[(i + 1) % plan.size()]));
    });
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = size.x * 0.5f * side, rail = edge - side * kInset;
        const bool slipway = side > 0.0f || bothSides;
        // Level with the quay: a lip of a centimetre is enough to stop him stepping across.
        if (slipway) {
            Slipway(site, At({edge + side * kSlipway.x, kBelowPavement, kSlipway.y}));
            // On down the top of the ramp in two lengths, since a length holds him only as high as its middle stands.
            constexpr float kLength = 2.0f;  ///< Metres of railing down the ramp in each length.
            const float far = edge + side * 2.0f * kSlipway.x, ramp = kSlipway.y + kSlipwayLanding;
            const float fall = kSlipwayDrop / (kSlipwayRun - kSlipwayLanding);
            Fence(site, Fencing::Railing,
                  {{far, 0, kSlipway.y - kSlipwayLanding * 0.5f},
                   {far, 0, ramp},
                   {far, -kLength * fall, ramp + kLength},
                   {far, -2.0f * kLength * fall, ramp + 2.0f * kLength}});
        }
        Fence(site, Fencing::Railing, {{rail, 0, slipway ? kSlipway.y + 2.0f : 0.0f}, {rail, 0, size.y}});
    }
}

void Crane(Site& site, Color paint) {
    constexpr float kLegs = 8.0f, kGirder = 30.0f;
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        m.Paint(paint).Mirrored([&] {
            for (const float z : {-kLegs, kLegs}) m.Beam({kLegs, 0, z}, {kLegs * 0.75f, kGirder, z}, {1.3f, 1.3f});
            m.Beam({7.2f, 12, -kLegs}, {7.2f, 12, kLegs}, {1.0f, 1.2f});
            m.Cylinder({7.2f, 12, -kLegs}, {6.0f, kGirder, kLegs}, 0.4f, 4);
            m.Beam({6.0f, kGirder, kLegs}, {0, 46, 4}, {0.8f, 0.8f});
        });
        for (const float z : {-kLegs, kLegs}) m.Box({0, kGirder, z}, {13.6f, 1.6f, 1.5f});
        m.Box({0, kGirder + 1.6f, 12}, {3.0f, 1.7f, 66});
        for (const float z : {-18.0f, 24.0f, 42.0f})
            m.Paint(kChalk).Cylinder({0, 46, 4}, {0, kGirder + 2.4f, z}, 0.18f, 3);
        m.Box({0, kGirder + 4.2f, -13}, {6, 3.6f, 9});
        m.Paint(kGlass, 0.6f, 1.0f).Box({0, kGirder - 0.6f, 20}, {2.8f, 2.6f, 3.4f});
    });
    site.close.Mirrored([&] { site.close.Paint(kIron).Cylinder({1, kGirder, 27}, {3, 19, 27}, 0.07f, 3); });
    site.close.Paint(kAccent).Box({0, 18.8f, 27}, {11, 0.6f, 2.4f});
    site.lit.Paint(kDanger, 0.0f, 1.0f).Sphere({0, 46.6f, 4}, kOne * 0.5f, 4, 2);
    for (const Vec2 leg : RoundedRect({2 * kLegs, 2 * kLegs}, 0.0f)) site.Mass(kIron, Lift(leg, 0), {4.5f, 1.6f, 1.8f});
    site.Solid({0, kGirder, 12}, {3, 3, 66});
    site.Pool(kZero, 16.0f);
}

/// Its waterline is at the origin, and its bow points along +z.
void Freighter(Site& site) {
    constexpr float kDeck = 9.0f;
    const Outline deck{{-11, -75}, {11, -75}, {13, -60}, {13, 48}, {8, 68}, {0, 80}, {-8, 68}, {-13, 48}, {-13, -60}};
    const Outline keel{{-8, -71}, {8, -71}, {12, -58}, {12, 44}, {6, 61}, {0, 71}, {-6, 61}, {-12, 44}, {-12, -58}};
    const Outline bridge = Footprint(-10, 10, -66, -54);
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        m.Paint(kBrick).Loft({{AtY(keel, -1)},
                              {AtY(keel, 1.8f), Brush{Color::Hex(0x27467A)}},
                              {AtY(deck, kDeck - 0.9f), Brush{kChalk}},
                              {AtY(deck, kDeck), Brush{kSage.Shaded(0.7f)}}});
        Clad(m.Paint(kChalk), bridge, {Cladding::House, kDeck, 4, 3.0f});
        Clad(m, Footprint(-13, 13, -62, -54), {Cladding::Ribbon, kDeck + 12.0f, 1, 3.2f});
        m.Box({0, kDeck + 12.0f, -60}, {27, 0.4f, 13});
        m.Box({0, kDeck + 15.3f, -58}, {27, 0.4f, 9});
        m.Cone({0, kDeck + 15, -58}, {0, kDeck + 24, -58}, 0.4f, 0.1f, 4);
        m.Cone({0, kDeck, 68}, {0, kDeck + 11, 68}, 0.4f, 0.1f, 4);
        const auto funnel = [&](float size, float y, Color color) {
            return Ring{AtY(RoundedRect({size, size}, 1.2f), kDeck + y, {0, -70}), Brush{color}};
        };
        m.Loft({funnel(6.0f, 0, kChalk), funnel(5.4f, 9, kAccent), funnel(5.0f, 16, kNight), funnel(4.8f, 18, kNight)});
    });
    for (const float side : {-1.0f, 1.0f}) {
        site.Within(At({side * 12.85f, 0, 20}, side * -90.0f), [&] {
            Letters(site.close.Paint(kChalk), "STORM PETREL", {0, 5.0f, 0}, 2.2f);
        });
    }
    site.floor.Loft({{AtY(keel, -8)}, {AtY(keel, 1.8f)}, {AtY(deck, kDeck)}});
    site.Solid({0, kDeck, -62}, {20, 15, 18});
    for (float z = -42.0f; z < 46.0f; z += 13.5f) {
        for (float x = -9.1f; x < 10.0f; x += 2.6f) ContainerStack(site, At({x, kDeck, z}), site.rng.Range(1, 4));
    }
}

/// A goods track along the road, with gaps between its trains, and the port's gateway over the widest.
void Sidings(Site& site, float half) {
    constexpr float kTrack = 5.0f;
    site.Patch(Color::Hex(0x8C857B), Footprint(6 - half, half - 6, kTrack - 1.6f, kTrack + 1.6f));
    for (const float side : {-0.75f, 0.75f})
        site.MarkLine(kIron, {6 - half, kTrack + side}, {half - 6, kTrack + side}, 0.16f);
    for (const float x : {-96.0f, -82.5f, -69.0f, -55.5f, 48.0f, 61.5f, 75.0f}) {
        site.Mass(kIron, {x, 0.75f, kTrack}, {13.0f, 0.4f, 2.6f}, Reach::Middle);
        site.Solid({x, 0, kTrack}, {13.0f, 1.0f, 2.4f});
        for (const float axle : {-5.0f, -3.6f, 3.6f, 5.0f})
            site.close.Paint(kRubber).Cylinder({x + axle, 0.45f, kTrack - 0.9f}, {x + axle, 0.45f, kTrack + 0.9f},
                                               0.45f, 7);
        ContainerStack(site, At({x, 1.15f, kTrack}, 90), 1);
    }
    for (const float x : {-11.0f, 11.0f}) site.Mass(kAccent, {x, 0, 1.5f}, {1.0f, 10.0f, 1.0f}, Reach::Middle);
    site.Within(At({0, 0, 1.0f}), [&] { Signboard(site, "PORT OF CORVID", {0, 9.2f}, 1.75f, kChalk, kDeepSea); });
}

void Jetty(Site& site, float x, float from, float to) {
    const Outline side{{from, 0}, {from + 12.0f, kJettyLevel}, {to, kJettyLevel}};
    for (std::size_t i = 1; i < side.size(); ++i) {
        const Vec3 a{x, side[i - 1].y, side[i - 1].x}, b{x, side[i].y, side[i].x}, half = kRight * 1.4f;
        site.FloorOverWater(std::array{a - half, b - half, b + half, a + half}, kWalkArea);
        site.Draw(Reach::Middle, [&](MeshBuilder& m) {
            m.Paint(kWood.Shaded(1.2f)).Beam(a - kUp * 0.2f, b - kUp * 0.2f, {2.8f, 0.4f});
        });
    }
    for (float z = from + 14.0f; z < to; z += 5.6f) {
        for (const float hand : {-1.0f, 1.0f}) {
            site.close.Paint(kBark).Cylinder({x + hand * 1.5f, kWaterline - 0.5f, z},
                                             {x + hand * 1.5f, kJettyLevel + 1.0f, z}, 0.16f, 5);
            if (z > to - 16.0f || !site.rng.Chance(0.8f)) continue;
            const float length = site.rng.Range(7.5f, 10.0f);
            Boat(site, At({x + hand * (2.0f + length * 0.5f), kWaterline, z + 2.8f}, hand * 90.0f), length,
                 site.rng.Chance(0.7f));
        }
    }
}

}  // namespace

void Docks(Site& site, const Lot& lot) {
    const float half = lot.width * 0.5f;
    Apron(site, site.earth, Color::Hex(0xB4B7BD), {lot.width, lot.depth}, true);
    for (const float x : {-88.0f, -74.5f, -61.0f, -27.0f, -13.5f, 20.0f, 33.5f, 47.0f, 80.0f}) {
        for (float z = 24.0f; z < 50.0f; z += 2.9f) {
            if (std::abs(z - 37.0f) > 3.0f && site.rng.Chance(0.8f))
                ContainerStack(site, At({x, 0, z}, 90), site.rng.Range(1, 5));
        }
    }
    for (const float x : {-55.0f, -5.0f, 45.0f})
        site.Within(At({x, 0, 80}), [&] { Crane(site, x == -5.0f ? Color::Hex(0x3F7FC4) : Color::Hex(0xE2603F)); });
    for (const float z : {72.0f, 88.0f}) site.MarkLine(kIron, {-half + 20, z}, {half - 20, z}, 0.4f);
    for (const float z : {14.0f, 58.0f}) site.MarkLine(kAccent, {-half + 8, z}, {half - 8, z}, 0.25f);
    for (float x = 10.0f - half; x < half; x += 20.0f)
        site.close.Paint(kIron).Lathe({x, 0, 90.8f}, {{0.3f, 0}, {0.22f, 0.5f}, {0.4f, 0.65f}}, 6);
    for (float x = 32.0f - half; x < half; x += 54.0f) site.Put(Lamp::Modern, {x, 0, 18}, 180.0f);
    for (const Vec3 at :
         {Vec3{102, 0, 34}, {119, 0, 50}, {118, 0, 33}, {-105, 0, 30}, {-44, 0, 64}, {16, 0, 66}, {66, 0, 30}}) {
        Crates(site, At(at, at.x));
        site.Put(Breakable::Barrel, at + kRight * 3.0f);
    }
    for (const int end : {0, 1})
        site.Within(At({end ? 108.0f : -112.0f, 0, 52}),
                    [&] { Shed(site, {.width = 44, .depth = 33, .number = 5 + 9 * end}); });
    Scuff(site, {0, 16}, {120, 9}, Color::Hex(0x93959B), 8);
    Sidings(site, half);
    site.Within(At({0, kWaterline, lot.depth + 15.0f}, -90), [&] { Freighter(site); });
}

void Marina(Site& site, const Lot& lot) {
    constexpr float kQuay = 10.0f;
    Apron(site, site.paving, Color::Hex(0xE0CDB4), {lot.width, kQuay}, false);
    for (const float x : kJettyX) {
        Jetty(site, x, kQuay, lot.depth);
        site.Put(Lamp::Lantern, {x + 2.4f, 0, kQuay - 1.0f});
        Flag(site, {x - 2.4f, 0, kQuay - 1.0f}, 7.0f, kZenith);
    }
    // Along the edge of the quay, open only to the jetties, so that he walks onto one and not off the edge beside it.
    constexpr float kEdge = kQuay - 0.15f, kMouth = 1.4f;
    float from = lot.width * -0.5f;
    for (const float x : kJettyX) {
        Fence(site, Fencing::Railing, {{from, 0, kEdge}, {x - kMouth, 0, kEdge}});
        from = x + kMouth;
    }
    Fence(site, Fencing::Railing, {{from, 0, kEdge}, {lot.width * 0.5f, 0, kEdge}});
    for (const float x : {-16.0f, -10.0f, 10.0f, 16.0f}) CafeTable(site, {x, 0, 6.5f});
    site.Mass(kChalk, {36, 0, 6}, {9, 3.6f, 6}, Reach::Middle);
    PitchedRoof(site, {{36, 3.6f, 6}, {9, 6}, 2.0f, kTeal, kChalk, false, 3.0f});
    site.Within(At({36, 0, 3}), [&] {
        Signboard(site, "MARINA", {0, 2.9f}, 0.6f, kChalk, kDeepSea);
        for (const float x : {-2.6f, 0.0f, 2.6f}) Window(site, {x, 0.8f}, {1.9f, 1.4f}, 2);
    });
}

}  // namespace Corvid::Content::City::Models
