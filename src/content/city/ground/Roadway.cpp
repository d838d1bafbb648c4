/*
 * Models the streets, junctions, bridges and pavements. A street is laid span by span between its
 * stations, with points given as a distance along it and an offset to the right of its centre
 * line. Ground comes first, then paint, then the bridge's masonry. The painters share the colour
 * last set on site.marks: Stripe sets none itself, so a caller must call Paint before it, and
 * again after anything that changed it.
 */
#include "content/city/RoadGraph.h"
#include "content/city/ground/Ground.h"
#include "content/city/model/Fittings.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr Color kRoadway = Color::Hex(0x646C7E);
constexpr Color kWhitePaint = Color::Hex(0xE9E7E0);
constexpr Color kYellowPaint = Color::Hex(0xEDBE4F);
constexpr Color kKerbStone = Color::Hex(0xE6E2D8);
constexpr Color kBridgeStone = Color::Hex(0xD8CDB6);

/// By district.
constexpr Color kPavements[] = {Color::Hex(0xD0D2D6), Color::Hex(0xDDD3C4), Color::Hex(0xD2D1CE),
                                Color::Hex(0xC2C4C8), Color::Hex(0xE8D0C4), kPaving};

/// Paint from `from` to `to` along the street, `right` of its centre line.
void Stripe(Site& site, const Street& street, float from, float to, float right, float width) {
    const auto at = [&](float along, float side) {
        // Raised 2 cm so that the paint doesn't share a plane with the road.
        return street.Point(along, right + side * width * 0.5f) + kUp * 0.02f;
    };
    site.marks.Quad(at(from, -1), at(to, -1), at(to, 1), at(from, 1));
}

void Line(Site& site, const Street& street, float right) {
    const std::vector<float>& stations = street.stations;
    // Goes from station to station to follow the street's shape. The first and last spans are the
    // crossings, so they are left out, with 1 m more at either end. Stations 0, 5, 50, 95 and 100
    // give a line from 6 to 94.
    for (std::size_t i = 2; i + 1 < stations.size(); ++i) {
        Stripe(site, street, stations[i - 1] + (i == 2 ? 1.0f : 0.0f),
               stations[i] - (i + 2 == stations.size() ? 1.0f : 0.0f), right, 0.15f);
    }
}

void Dashes(Site& site, const Street& street, float right) {
    const float first = street.start + kCrossingLength + 2.0f, length = street.end - kCrossingLength - 2.0f - first;
    // A street too short for a dash gets a count of zero or less, and the loop that divides by it
    // doesn't run. At 70 m there are ten, each covering the middle 44 % of its 7 m.
    const int count = RoundToInt(length / 7.0f);
    for (int i = 0; i < count; ++i)
        Stripe(site, street, first + length * (i + 0.28f) / count, first + length * (i + 0.72f) / count, right, 0.16f);
}

void Crossing(Site& site, const Street& street, float from, float stopLine, float side) {
    const float half = street.kind.halfWidth;
    // Bars 0.65 m wide every 1.3 m leave equal gaps. A half width of 5 m gives seven, from -3.9 to
    // 3.9.
    const int bars = FloorToInt(half * 2.0f / 1.3f);
    for (int i = 0; i < bars; ++i)
        Stripe(site, street, from + 0.5f, from + kCrossingLength - 0.5f, (i - (bars - 1) * 0.5f) * 1.3f, 0.65f);
    // The stop line covers only the half of the road on `side`: for 5 m, from 0.4 to 4.6 m off the
    // centre.
    Stripe(site, street, stopLine - 0.2f, stopLine + 0.2f, side * half * 0.5f, half - 0.8f);
}

/// Mended asphalt, a manhole and drains, all clear of the painted lines.
void Wear(Site& site, const Street& street) {
    if (street.bridge) return;
    const float first = street.start + kCrossingLength + 3.0f, length = street.end - kCrossingLength - 3.0f - first;
    const int count = CeilToInt(length / 16.0f);
    for (int i = 0; i < count; ++i) {
        // The jitter stays within each item's own share of the street, so items keep their order.
        // Sides alternate.
        const float along = first + length * (i + site.rng.Range(0.1f, 0.6f)) / count, side = i % 2 ? 1.0f : -1.0f;
        const Vec3 at = street.Point(along, side * site.rng.Range(1.5f, 3.2f));
        // Items 1, 4, 7 and so on are manholes, the others patches.
        if (i % 3 == 1) {
            site.marks.Paint(kIron.Shaded(1.2f)).Polygon(AtY(Circle(Plan(at), 0.45f, 8), at.y + 0.02f), kUp);
        } else {
            site.marks.Paint(kRoadway.Shaded(site.rng.Range(0.8f, 0.97f)));
            const Vec2 size{site.rng.Range(1.0f, 2.6f), site.rng.Range(1.5f, 5.0f)};
            Stripe(site, street, along, along + size.y, side * 2.5f, size.x);
        }
        site.marks.Paint(kIron);
        // The drain lies by the kerb on the side away from the patch or manhole.
        Stripe(site, street, along, along + 0.8f, -side * (street.kind.halfWidth - 0.3f), 0.45f);
    }
}

void PaintStreet(Site& site, const Street& street) {
    site.marks.Paint(kWhitePaint);
    // Each stop line is 0.7 m from its crossing, on the side of the traffic that drives towards
    // that end. Hence the opposite signs.
    Crossing(site, street, street.start, street.start + kCrossingLength + 0.7f, -1.0f);
    Crossing(site, street, street.end - kCrossingLength, street.end - kCrossingLength - 0.7f, 1.0f);
    if (!street.kind.main) Dashes(site, street, 0.0f);
    for (const float side : {-1.0f, 1.0f}) {
        if (!street.kind.main) break;
        // White has to be set again, because the first pass leaves yellow behind.
        site.marks.Paint(kWhitePaint);
        if (street.kind.halfWidth >= kAvenue.halfWidth) {
            Dashes(site, street, side * 4.6f);
        } else {
            Line(site, street, side * 5.2f);
        }
        site.marks.Paint(kYellowPaint);
        // The two passes make a double line, 0.36 m between centres with a gap of 0.21 m.
        Line(site, street, side * 0.18f);
    }
    Wear(site, street);
}

void Bridge(Site& site, const Street& street) {
    const float edge = street.kind.halfWidth + kPavementWidth;
    const auto deck = [&](float along, float side) { return street.Point(along, side * edge) + kUp * kKerbHeight; };
    const auto arch = [&](float along, float side) {
        // Runs from -1 at one bank through 0 at the crown to 1 at the other, which makes the arch
        // half an ellipse: 0.5 m below sea level at the ends and 3.3 m above it in the middle.
        const float fromCrown = InverseLerp(street.start, street.end, along) * 2.0f - 1.0f;
        return deck(along, side).WithY(kSeaLevel - 0.5f + 3.8f * std::sqrt(1.0f - Square(fromCrown)));
    };
    for (std::size_t i = 1; i < street.stations.size(); ++i) {
        const float a = street.stations[i - 1], b = street.stations[i];
        site.close.Paint(kBridgeStone.Shaded(0.6f)).Quad(arch(a, 1), arch(b, 1), arch(b, -1), arch(a, -1));
        // Rays skip back faces, and a swimmer must neither shoot nor look up through the road.
        const auto soffit = [&](float along, float side) { return deck(along, side) - kUp * 0.5f; };
        site.floor.Polygon(std::array{soffit(a, 1), soffit(b, 1), soffit(b, -1), soffit(a, -1)}, -kUp);
        // The arch comes down into the water at both banks, and so keeps a swimmer from going on under the land.
        const auto vault = [&](float along, float side) {
            const Vec3 under = arch(along, side);
            // The lower of the two, so that the vault doesn't rise through the soffit where the
            // arch is higher.
            return under.WithY(std::min(under.y, soffit(along, side).y));
        };
        site.floor.Polygon(std::array{vault(a, 1), vault(b, 1), vault(b, -1), vault(a, -1)}, -kUp);
        for (const float side : {-1.0f, 1.0f}) {
            // The ends swap on the left so that the brickwork faces outwards on both sides.
            const float from = side > 0.0f ? a : b, to = side > 0.0f ? b : a;
            site.Draw(Reach::Middle, [&](MeshBuilder& m) {
                m.Paint(kTerracotta)
                    .Quad(arch(from, side), deck(from, side), deck(to, side), arch(to, side), Atlas::Get().bricks);
            });
            site.close.Paint(kBridgeStone).Beam(arch(a, side), arch(b, side), {0.3f, 0.5f});
            Fence(site, Fencing::Stone, {deck(a, side), deck(b, side)});
        }
    }
    for (const float along : {street.start, street.end}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 pier = deck(along, side);
            // Starts 1 m under the sea and ends 1.4 m above the deck, which is where the lamp is
            // put.
            site.Mass(kBridgeStone, pier.WithY(kSeaLevel - 1.0f), {1.2f, pier.y - kSeaLevel + 2.4f, 1.2f});
            site.Put(Lamp::Lantern, pier + kUp * 1.4f);
        }
    }
}

}  // namespace

void ModelStreet(Site& site, const Street& street) {
    const float half = street.kind.halfWidth;
    const std::vector<float>& stations = street.stations;
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const float a = stations[i - 1], b = stations[i];
        // The first and last spans are for walkers as well as cars. This relies on the stations
        // next to the ends marking where the crossings stop, as Line does.
        const bool crossing = i == 1 || i + 1 == stations.size();
        site.Ground(
            site.earth, kRoadway,
            std::array{street.Point(a, -half), street.Point(b, -half), street.Point(b, half), street.Point(a, half)},
            crossing ? kRoadArea | kWalkArea : kRoadArea);
    }
    PaintStreet(site, street);
    if (street.bridge) Bridge(site, street);
}

void ModelJunction(Site& site, const Junction& junction) {
    std::vector<Vec3> edge;
    // Corners are taken in reverse but the points of each in order, which joins them into one ring
    // around the junction.
    for (auto corner = junction.corners.rbegin(); corner != junction.corners.rend(); ++corner) {
        for (const RimPoint& point : *corner) edge.push_back(point.kerb);
    }
    for (std::size_t i = 0; i < edge.size(); ++i) {
        // A fan of triangles about the centre, with the remainder closing the ring at its last
        // point.
        site.Ground(site.earth, kRoadway,
                    std::array{Lift(junction.position, kStreetLevel), edge[i], edge[(i + 1) % edge.size()]}, kRoadArea);
    }
    site.Pool(Lift(junction.position), 17.0f, 0.45f);
    // The index comes from the junction's address, so the argument must be the element in
    // StreetMap itself and not a copy. RoadGraph's list must be in the same order.
    const RoadGraph::Junction& traffic = RoadGraph::Get().junctions[&junction - StreetMap::Get().junctions.data()];
    for (const RoadGraph::Way& way : traffic.ways) {
        if (traffic.lights) site.Solid(way.post.position, {0.25f, 4.0f, 0.25f});
    }
}

void ModelPavement(Site& site, const RimPoint& from, const RimPoint& to) {
    const auto kerbTop = [](const RimPoint& point) {
        // Steps level from the kerb line towards the back of the pavement, then up, so the kerb's
        // face leans slightly. The two points must not coincide on the plan, or there is no
        // direction to take.
        return point.kerb + (point.back - point.kerb).Flat().Normalized() * kKerbWidth + kUp * kKerbHeight;
    };
    const Color color = kPavements[static_cast<int>(DistrictAt(Plan(from.back)))];
    // Both quads go round the same way, so that both face up. They share the edge between the two
    // kerb tops and leave no crack.
    const std::array kerb{from.kerb, to.kerb, kerbTop(to), kerbTop(from)},
        slabs{kerbTop(from), kerbTop(to), to.back, from.back};
    site.earth.Paint(kKerbStone).Polygon(kerb, kUp);
    site.paving.Paint(color).Polygon(slabs, kUp);
    // One flat quad at the far level replaces kerb and slabs together. The floor for walking is
    // made from the two detailed quads instead.
    site.farGround.Paint(color).Polygon(std::array{from.kerb, to.kerb, to.back, from.back}, kUp);
    for (const auto& quad : {kerb, slabs}) site.Floor(quad, kWalkArea);
}

}  // namespace Corvid::Content::City
