/*
 * Models a house with a garage, a filling station and a water tower, each placed by hand in the
 * frame of its lot with the street edge at z = 0. What is seen and what is solid are mostly added
 * separately, so a part that moves often needs the same change in its collider, its lights and its
 * trim.
 */
#include "content/city/buildings/Buildings.h"
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City::Models {

using namespace Palette;

void Home(Site& site, const Lot& lot) {
    site.Within(At({-6, 0, 13}), [&] { Cottage(site, 13.0f, 2); });
    const Outline garage = Shell(site, kHomeGarage, kCream, Atlas::Get().slats);
    // Corners 0 and 2 are opposite, so their mean and difference give the centre and size of the
    // roof. The 0.9 is the top of the band that Shell puts round its walls.
    PitchedRoof(site, {Lift((garage[0] + garage[2]) * 0.5f, kHomeGarage.size.y + 0.9f), garage[2] - garage[0], 2.0f,
                       kBrick, kCream, true});
    site.Patch(kConcrete, {{-1, 0}, {15.5f, 0}, {15.5f, 21}, {8.5f, 21}, {8.5f, 10}, {-1, 10}});
    site.Patch(kConcrete.Shaded(0.92f), Footprint(-19.2f, -13, 0, 13));
    site.Patch(kPaving, Footprint(-7.4f, -6, 0, 13));
    const float side = lot.width * 0.5f - 0.3f;
    // The hedge runs round the sides and back and leaves the front open, starting further back on
    // the left.
    Fence(site, Fencing::Hedge, {{-side, 0, 14}, {-side, 0, lot.depth}, {side, 0, lot.depth}, {side, 0, 2}});
    FlowerBed(site, {-10.2f, 0, 1.5f}, {4, 1.2f});
    site.Plant(Tree::Blossom, {5, 0, 17}, 1.2f);
    site.Put(Lamp::Lantern, {16.6f, 0, 2});
}

void FillingStation(Site& site, const Lot& lot) {
    site.Patch(kConcrete, Extent(lot));
    site.Mass(kChalk, {2, 0, 23.5f}, {20, 4.6f, 8}, Reach::Distant);
    Band(site.close.Paint(kDanger), Footprint(-8, 12, 19.5f, 27.5f), 4.1f, 0.7f, 0.25f);
    site.Within(At({2, 0, 19.5f}), [&] { Shopfront(site, 0, 14.0f); });
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        m.Paint(kChalk).ChamferedBox({2, 5.7f, 9}, {19, 1.0f, 11}, 0.25f);
    });
    // Solid measures from the base and the box above from its centre, hence 5.2 here against 5.7
    // there for the same canopy.
    site.Solid({2, 5.2f, 9}, {19, 1.0f, 11});
    // Lies 5 cm outside the canopy's faces, which would otherwise hide it.
    Walls(site.lit.Paint(kDanger, 0.0f, 1.0f), Footprint(-7.55f, 11.55f, 3.45f, 14.55f), 5.5f, 5.9f, 1.0f);
    for (const float x : {-3.0f, 7.0f}) {
        site.Mass(kChalk, {x, 0, 9}, {0.6f, 5.2f, 0.6f});
        for (const float z : {7.4f, 10.6f}) {
            site.Mass(kDanger, {x, 0, z}, {0.7f, 1.7f, 1.0f});
            // Slightly wider than the pump, so that it shows on both sides.
            site.lit.Paint(kChalk, 0.0f, 1.0f).Box({x, 1.3f, z}, {0.76f, 0.45f, 0.7f});
        }
        site.Pool({x, 0, 9}, 9.0f);
    }
    site.Mass(kSteel, {18.5f, 0, 1.65f}, {0.4f, 7.0f, 0.25f});
    site.Within(At({18.5f, 0, 1.5f}), [&] { Signboard(site, "FUEL", {0, 7.2f}, 1.1f, kChalk, kDanger); });
}

void WaterTower(Site& site, const Lot&) {
    constexpr Vec3 kBase{0, 0, 14};
    site.Patch(kPaving, Circle(Plan(kBase), 7.0f, 8));
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        for (const Vec2 leg : Ellipse({1, 1}, 4)) {
            // Each leg leans in from 6.0 at the ground to 3.6 at a height of 21. The braces end at
            // 5.3 and 4.3, which is where the legs are at heights 6 and 15.
            m.Paint(kChalk).Cylinder(kBase + Lift(leg * 6.0f, 0), kBase + Lift(leg * 3.6f, 21), 0.3f, 4);
            // A right angle on from one of four legs is a neighbouring leg, so this and the next
            // line cross between the two.
            m.Cylinder(kBase + Lift(leg * 5.3f, 6), kBase + Lift(RightOf(leg) * 4.3f, 15), 0.12f, 3);
            m.Cylinder(kBase + Lift(RightOf(leg) * 5.3f, 6), kBase + Lift(leg * 4.3f, 15), 0.12f, 3);
        }
        m.Paint(Color::Hex(0x8FD0D6))
            .Lathe(kBase, {{0, 18}, {4.4f, 19.5f}, {5.6f, 21.5f}, {5.6f, 26}}, 8, Shading::Flat);
        m.Paint(kTerracotta).Lathe(kBase, {{6.2f, 26}, {0, 29.5f}}, 8, Shading::Flat);
    });
    for (const Vec2 leg : Ellipse({5.9f, 5.9f}, 4)) site.Solid(kBase + Lift(leg, 0), {0.6f, 4, 0.6f});
    site.Solid(kBase + kUp * 19.0f, {9, 8, 9});
    EachWall(site, Circle(Plan(kBase), 5.6f, 8), [&](float, int side) {
        // One character for each of the eight sides. Side 3 gets the C and side 0 the D, and the
        // two spaces leave sides 1 and 2 blank between the end of the word and its start.
        Letters(site.close.Paint(kNight), std::string_view(" CORVID ").substr((side + 6) % 8, 1), {0, 23.7f, -kProud},
                2.6f);
    });
}

}  // namespace Corvid::Content::City::Models
