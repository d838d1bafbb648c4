/*
 * Builds an arena as a ring of stands, broken by a gateway at the front, with ramps, floodlights
 * and flags. The edge of the arena is cut into short pieces and pushed out by the depth of a
 * stand; each pair of matching points makes a Rib, and each stand fills the gap between two
 * neighbouring ribs. Stands take their colours and the height of their canopy from their index, so
 * that adjoining ones match up without knowing of each other.
 */
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City::Models {
namespace {

using namespace Palette;

constexpr float kCanopy = 21.0f;
constexpr Color kSeats[] = {Color::Hex(0xF0604F), Color::Hex(0xFFC247), Color::Hex(0x4A9BE0)};

/// The arena's edge, anticlockwise from one side of the gateway to the other.
Outline ArenaEdge() {
    // The corner count of 4 and the rotation by 15 belong together: the rotation makes the list
    // begin beside the gateway, on its right. Change one and the other must follow.
    Outline ring = Moved(RoundedRect(kArenaSize, kArenaCorner, 4), kArenaCentre), edge;
    std::rotate(ring.begin(), ring.begin() + 15, ring.end());
    // The two added points are the gateway's jambs. The list stays open between them, which leaves
    // the gap in the ring.
    ring.insert(ring.begin(), {kArenaGateway * 0.5f, ring.front().y});
    ring.push_back({kArenaGateway * -0.5f, ring.back().y});
    for (std::size_t i = 1; i < ring.size(); ++i) {
        // No piece is longer than 14 m: a side of 30 becomes three of 10. Coincident points give
        // no pieces, so they are dropped.
        const int pieces = CeilToInt(Distance(ring[i - 1], ring[i]) / 14.0f);
        // Each side adds its start but not its end, which the next side brings; the very last
        // point is added after the loop.
        for (int piece = 0; piece < pieces; ++piece)
            edge.push_back(Lerp(ring[i - 1], ring[i], static_cast<float>(piece) / pieces));
    }
    edge.push_back(ring.back());
    return edge;
}

// A cross-section through the stands, given by its two ends on the plan.
struct Rib {
    Vec2 inner, outer;

    // Share 0 is the edge of the arena and 1 the outer wall. Shares above 1 run on past the wall,
    // as the canopy and its masts do.
    Vec3 At(float share, float height) const { return Lift(inner + (outer - inner) * share, height); }
};

void Arcade(Site& site, float width, Color banner) {
    Wall(site.close.Paint(kCream), kRight * (width * -0.5f), kRight * (width * 0.5f), kArenaRim, Atlas::Get().ashlar,
         14.0f);
    for (const float y : {6.6f, kArenaRim - 0.7f}) Ledge(site.close.Paint(kChalk), {0, y}, {width, 0.7f, 0.4f});
    // A wall 14 m wide gets three bays, centred at about -4.2, 0 and 4.2. One narrower than 2.75 m
    // gets none, and the loop with its division is skipped.
    const int bays = RoundToInt(width / 5.5f);
    for (int i = 0; i < bays; ++i) {
        const float x = (width - 1.5f) * ((i + 0.5f) / bays - 0.5f);
        ArchedOpening(site, {x, 0}, {3.0f, 5.4f}, kNight.Shaded(1.6f), 0.35f, Reach::Close);
        site.close.Paint(banner).Polygon(
            AtZ(Outline{{-1, 13.6f}, {-1, 9.0f}, {0, 8.0f}, {1, 9.0f}, {1, 13.6f}}, -0.2f, {x, 0}), -kForward);
    }
}

void Stand(Site& site, const Rib& a, const Rib& b, int index) {
    // The seating climbs from the barrier at the arena's edge to the rim at the outer wall. The
    // corners go from b to a, as they do for the hoarding below.
    const std::array tiers{b.At(0, kArenaBarrier), b.At(1, kArenaRim), a.At(1, kArenaRim), a.At(0, kArenaBarrier)};
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        // The index starts at 1, so colours run 0, then 1 twice, then 2 twice, and so on round.
        m.Paint(kSeats[index / 2 % 3]).Quad(tiers[0], tiers[1], tiers[2], tiers[3], Atlas::Get().seats);
        m.Paint(kWhite).Quad(b.At(0, 0), b.At(0, kArenaBarrier), a.At(0, kArenaBarrier), a.At(0, 0),
                             Atlas::Get().shopSigns[index % Atlas::Get().shopSigns.size()]);

        // Neighbours must agree on the height at their shared rib. Stand 1 falls from 22.5 at a to
        // 21 at b, and stand 2 starts at 21 and rises to 22.5, which gives a zigzag without gaps.
        const std::array sail{a.At(1.1f, kCanopy - 2.0f), a.At(0.3f, kCanopy + index % 2 * 1.5f),
                              b.At(0.3f, kCanopy + 1.5f - index % 2 * 1.5f), b.At(1.1f, kCanopy - 2.0f)};
        m.Paint(kChalk).Quad(sail[0], sail[1], sail[2], sail[3]);
        // The same sail with its corners reversed, so that it also shows from the other side. It
        // keeps the paint set above.
        m.Quad(sail[3], sail[2], sail[1], sail[0]);
    });
    site.Draw(Reach::Middle, [&](MeshBuilder& m) {
        // Only the mast at a is drawn, as the one at b belongs to the next stand.
        m.Paint(kSeats[0]).Cone(a.At(1.01f, 0), a.At(1.07f, kCanopy - 2.0f), 0.8f, 0.45f, 4, Shading::Flat);
    });
    site.Sketch(Reach::Distant, [&](MeshBuilder& m) {
        Clad(m.Paint(kCream), {a.outer, b.outer}, {Cladding::Balcony, 0.0f, 2, kArenaRim * 0.5f, 4.5f, index});
    });
    // Two points make an outline with two sides, there and back; only the first gets the arcade.
    EachWall(site, {a.outer, b.outer}, [&](float width, int side) {
        if (side == 0) Arcade(site, width, kSeats[index / 2 % 3]);
    });
    site.Floor(tiers, 0);
    // A low block fills the stand up to the barrier, and a thin wall near the outer edge rises to
    // the rim, which leaves the sloping floor between them free to stand on.
    site.SolidBetween(a.At(0.5f, 0), b.At(0.5f, 0), kStandDepth, kArenaBarrier);
    site.SolidBetween(a.At(0.97f, 0), b.At(0.97f, 0), 1.0f, kArenaRim);
}

// Takes the rib on the right and mirrors it in x, so the gateway must be centred on x = 0.
void Gateway(Site& site, const Rib& right) {
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * right.inner.x;
        // A profile in z and y that closes the open end of the stands, standing 0.8 proud of the
        // seats.
        const Outline cheek{{right.inner.y, 0},
                            {right.inner.y, kArenaBarrier + 0.8f},
                            {right.outer.y - 0.4f, kArenaRim + 0.8f},
                            {right.outer.y - 0.4f, 0}};
        site.Draw(Reach::Distant, [&](MeshBuilder& m) { m.Paint(kCream).ExtrudeX(cheek, x - 0.2f, x + 0.2f); });
    }
    site.Mass(kCream, {0, 7, right.outer.y + 1.0f}, {kArenaGateway, kArenaRim - 7.0f, 2.0f}, Reach::Distant);
    site.Within(At({0, 0, right.outer.y - 1.9f}), [&] {
        Signboard(site, "ROOKERY BOWL", {0, 11.5f}, 2.2f, kAccent, kNight);
    });
}

/// It slopes on all four sides, since a rival that meets a wall head on never backs away from it.
void Ramp(Site& site, const Pose& foot) {
    constexpr float kHeight = 1.3f;
    // Shrinks evenly from 14 by 18 at the foot to 3 by 3 at the top, 1.3 m up.
    const auto ring = [](float up) { return AtY(RoundedRect(Lerp(Vec2{14, 18}, Vec2{3, 3}, up), 1.0f), up * kHeight); };
    site.Within(foot, [&] {
        site.Draw(Reach::Middle, [&](MeshBuilder& m) {
            std::vector<Ring> rings;
            for (int band = 0; band <= 6; ++band) {
                rings.push_back({ring(band / 6.0f), Brush{band == 6 ? kSeats[1] : (band % 2 ? kChalk : kSeats[0])}});
            }
            m.Loft(rings, {.capStart = false});
        });
        // The slopes are straight, so the floor needs only the foot and the top; the rings between
        // are there for the stripes.
        site.floor.Loft({{ring(0.0f)}, {ring(1.0f)}}, {.capStart = false});
    });
}

void Floodlight(Site& site, Vec2 at) {
    // Forward points away from the arena, so the lamps on the near face look back at it.
    site.Within(At(Lift(at, 0), Bearing(at - kArenaCentre)), [&] {
        site.Draw(Reach::Distant, [&](MeshBuilder& m) {
            m.Paint(kSteel).Cone(kZero, kUp * 34.0f, 0.9f, 0.4f, 5);
            m.Paint(kIron).Box({0, 35, -0.4f}, {7, 4.4f, 0.7f});
        });
        site.Solid(kZero, {1.4f, 34, 1.4f});
        // Two rows of four: the remainder gives the column, from -2.4 to 2.4, and the whole
        // division gives the row.
        for (int i = 0; i < 8; ++i)
            Panel(site.lit.Paint(kSun, 0.0f, 1.0f), {i % 4 * 1.6f - 2.4f, 33.3f + i / 4 * 1.9f}, {1.3f, 1.5f}, {},
                  0.85f);
    });
    // Placed in the frame of the lot, about a third of the way from the centre to the mast, so the
    // light falls on the arena and not at the mast's foot.
    site.Pool(Lift(Lerp(kArenaCentre, at, 0.36f), 0), 36.0f);
}

}  // namespace

void Stadium(Site& site, const Lot& lot) {
    // A negative inset grows the outline. The two lists are paired by index below, so they must
    // keep the same number of points.
    const Outline inner = ArenaEdge(), outer = Inset(inner, -kStandDepth);
    for (std::size_t i = 1; i < inner.size(); ++i)
        Stand(site, {inner[i - 1], outer[i - 1]}, {inner[i], outer[i]}, static_cast<int>(i));
    Gateway(site, {inner.front(), outer.front()});
    site.Patch(Color::Hex(0xC99868), inner);
    site.Patch(kPaving, {{-lot.width * 0.3f, -0.2f},
                         {lot.width * 0.3f, -0.2f},
                         {lot.width * 0.2f, outer[0].y},
                         outer.front(),
                         inner.front(),
                         inner.back(),
                         outer.back(),
                         {-lot.width * 0.2f, outer[0].y}});
    Scuff(site, kArenaCentre, kArenaSize * 0.5f, Color::Hex(0xA67B52), 16);
    // Turned to lie flat, and raised 6 cm to keep clear of the ground.
    site.marks.Within({Lift(kArenaCentre, 0.06f), Quat::Euler(90, 0, 0)},
                      [&] { Letters(site.marks.Paint(kChalk), "ROOKS", kZero, 6.5f); });
    // The square's corners serve as the four pairs of signs.
    for (const Vec2 side : RoundedRect({2, 2}, 0.0f)) Floodlight(site, kArenaCentre + Scale(side, {74, 64}));
    for (const float side : {-1.0f, 1.0f}) {
        Ramp(site, At(Lift(kArenaCentre + Vec2{side * 27.0f, 0}, 0)));
        Ramp(site, At(Lift(kArenaCentre + Vec2{0, side * 21.0f}, 0), 90));
        // The remainders of 12, 20 and 28 are 0, 2 and 1, so each flag on a side has its own
        // colour.
        for (const float x : {12.0f, 20.0f, 28.0f})
            Flag(site, {side * x, 0, 6}, 10.0f, kSeats[static_cast<int>(x) % 3]);
    }
}

}  // namespace Corvid::Content::City::Models
