/*
 * Picks the function that models a venue and runs it in the frame of that venue's lot, and holds
 * the pieces that several venues share: the outline of a lot, a hollow building and a fountain.
 * The shared pieces work in whatever frame is current, so callers place them by entering a frame
 * or by passing a position.
 */
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City {

using namespace Palette;

void ModelVenue(Site& site, Venue venue) {
    using namespace Models;
    // In the order of Venue.
    constexpr Model* kModels[] = {
        Plaza,         CorvidTower, SniperRoof, PoliceStation, Helipad,        CarPark,     ClockSquare, NightClub,
        ShootingRange, Church,      Market,     Home,          FillingStation, WaterTower,  SaleGarage,  TheftGarage,
        GuardedLot,    GuardedLot,  GuardedLot, TrailerYard,   TrailerYard,    TrailerYard, TrailerYard, GangGround,
        TankFarm,      Docks,       Pier,       Marina,        Park,           Stadium,     Fort,        ArmyBase};
    // Catches a missing or extra entry but not two that are swapped, so a new venue must go in at
    // the same place here as in the enumeration.
    static_assert(std::size(kModels) == kVenueCount);
    // Several venues may share one function, as the three guarded lots do, and differ only by the
    // lot passed in.
    const Lot& lot = LotOf(venue);
    site.Within(lot.frame, [&] { kModels[static_cast<int>(venue)](site, lot); });
}

Outline Extent(const Lot& lot) {
    return Footprint(lot.width * -0.5f, lot.width * 0.5f, 0.0f, lot.depth);
}

Outline Shell(Site& site, const Hall& hall, Color wall, const Rect& picture) {
    constexpr float kThick = 0.6f;
    // The hall's size is the clear space inside; the walls are added outside it.
    const float half = hall.size.x * 0.5f + kThick, back = hall.front + hall.size.z + kThick,
                top = hall.size.y + kThick;
    const Outline plan = Footprint(hall.x - half, hall.x + half, hall.front - kThick, back);
    // One piece of wall, drawn and made solid from the same corners so the two cannot drift apart.
    const auto slab = [&](float left, float right, float near, float far, float bottom) {
        const Outline piece = Footprint(left, right, near, far);
        Walls(site.close.Paint(wall), piece, bottom, top, picture, 7.0f);
        site.Solid(Lift((piece[0] + piece[2]) * 0.5f, bottom), Lift(piece[2] - piece[0], top - bottom));
    };
    const float left = plan[0].x, right = plan[1].x, front = plan[0].y, jamb = hall.door.x * 0.5f;
    // The side walls stop short of the front and back ones, which own the corners, so no pieces
    // overlap.
    slab(left, left + kThick, hall.front, back - kThick, 0.0f);
    slab(right - kThick, right, hall.front, back - kThick, 0.0f);
    slab(left, right, back - kThick, back, 0.0f);
    // The front is two pieces either side of the doorway. With a room 10 wide and a door 4 wide,
    // they run from 5.6 to 2 on each side of the middle.
    slab(left, hall.x - jamb, front, hall.front, 0.0f);
    slab(hall.x + jamb, right, front, hall.front, 0.0f);
    // The lintel above the door. Without a door the two front pieces already meet.
    if (jamb > 0.0f) slab(hall.x - jamb, hall.x + jamb, front, hall.front, hall.door.y);
    // The roof's collider spans the inside alone, and its top is level with the walls.
    site.Solid({hall.x, hall.size.y, hall.front + hall.size.z * 0.5f}, hall.size.WithY(kThick));
    // A plain closed box, with no doorway.
    site.Sketch(Reach::Distant, [&](MeshBuilder& m) { Walls(m.Paint(wall.Shaded(0.92f)), plan, 0.0f, top); });
    site.Draw(Reach::Distant, [&](MeshBuilder& m) { Band(m.Paint(kSlate), plan, top - 0.3f, 0.6f, 0.3f); });
    return plan;
}

void Fountain(Site& site, Vec3 at, float radius) {
    const Color stone = Lerp(kCream, kConcrete, 0.4f);
    site.Draw(Reach::Middle, [&](MeshBuilder& m) {
        m.Paint(stone).Lathe(at, {{radius, 0}, {radius, 0.7f}, {radius - 0.5f, 0.7f}, {radius - 0.5f, 0.3f}}, 12,
                             Shading::Flat);
    });
    // The water reaches 0.1 under the rim, so no gap shows at its edge.
    Lid(site.water.Paint(kShallows), Circle(Plan(at), radius - 0.4f), at.y + 0.5f);
    // Drawn for a radius of 4, at which the scale is 1.
    site.Within({.position = at, .scale = kOne * (radius * 0.25f)}, [&] {
        site.close.Paint(stone).Lathe(
            kZero, {{0.8f, 0}, {0.35f, 1.1f}, {1.8f, 1.7f}, {1.8f, 1.85f}, {0.3f, 1.75f}, {0.22f, 2.7f}, {0.7f, 3.0f}},
            8, Shading::Flat);
        for (const Vec2 out : Ellipse({1, 1}, 8)) {
            site.lit.Paint(Color::Hex(0xCDF1F5), 0.5f, 0.7f)
                .Tube({Lift(out * 1.6f, 1.85f), Lift(out * 2.2f, 1.6f), Lift(out * 2.6f, 0.1f)}, {0.05f, 0.08f, 0.13f},
                      3);
        }
    });
    // A square looks the same after a quarter turn, so three of them 30 degrees apart spread
    // evenly round the basin.
    for (const float turn : {0.0f, 30.0f, 60.0f})
        site.Within(At(at, turn), [&] { site.Solid(kZero, {radius * 1.5f, 0.7f, radius * 1.5f}); });
    site.Pool(at, radius * 2.0f, 0.7f);
}

}  // namespace Corvid::Content::City
