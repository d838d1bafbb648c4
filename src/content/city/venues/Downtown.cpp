/*
 * Models the central lots by adding shapes, colliders, lamps and props to a Site. A lot's frame
 * has x = 0 in its middle and z running from the street at 0 to lot.depth at the back. What is
 * drawn and what can be bumped into are added separately, so a building's outline and its Solid
 * have to be changed together. Heights and positions from Dimensions.h are shared with the code
 * that places things on these lots, and the storeys are fitted to them.
 */
#include "content/city/buildings/Buildings.h"
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City::Models {
namespace {

using namespace Palette;

constexpr Color kPoliceBlue = Color::Hex(0x2F5FB3);
constexpr Color kTarmac = Color::Hex(0x646975);

/// The city's emblem, wings raised, one metre tall and facing -z.
void Raven(MeshBuilder& m) {
    m.Paint(Color::Hex(0x2C3350), 0.6f);
    // The path runs from the tail at z = 0.5 to the head at -0.3, with one radius for each of its
    // six points, so both lists must stay equally long.
    m.Tube({{0, 0.12f, 0.5f},
            {0, 0.3f, 0.15f},
            {0, 0.47f, -0.05f},
            {0, 0.68f, -0.14f},
            {0, 0.8f, -0.2f},
            {0, 0.82f, -0.3f}},
           {0.05f, 0.13f, 0.18f, 0.1f, 0.1f, 0.055f}, 6, Shading::Flat);
    m.ExtrudeY({{-0.05f, 0.35f}, {0.05f, 0.35f}, {0.17f, 0.72f}, {0, 0.8f}, {-0.17f, 0.72f}}, 0.13f, 0.16f);
    m.Mirrored([&] {
        m.ExtrudeZ({{0.1f, 0.42f},
                    {0.4f, 0.46f},
                    {0.42f, 0.54f},
                    {0.6f, 0.58f},
                    {0.58f, 0.68f},
                    {0.78f, 0.78f},
                    {0.7f, 0.86f},
                    {0.9f, 1.1f},
                    {0.42f, 0.88f},
                    {0.08f, 0.62f}},
                   -0.03f, 0.03f);
    });
    m.Paint(kAccent, 0.6f).Cone({0, 0.82f, -0.29f}, {0, 0.78f, -0.5f}, 0.055f, 0.0f, 4, Shading::Flat);
    // The legs start at y = 0, so whoever places the bird gives the height of its feet. Its wing
    // tips reach 1.1 times the scale above that.
    m.Mirrored([&] { m.Cylinder({0.07f, 0, 0}, {0.07f, 0.33f, 0.05f}, 0.025f, 4); });
}

// `side` holds a sign for each axis, and scaling the offsets by it mirrors one layout into four
// corners. For {1, -1} the centre is {25, 14.5}. The gardens lie evenly about z = 33.5, which is
// the fountain's place only on a lot 67 deep.
void PlazaGarden(Site& site, Vec2 side) {
    const Vec2 centre{side.x * 25.0f, 33.5f + side.y * 19.0f};
    const Outline lawn = Moved(RoundedRect({20, 21}, 4.0f), centre);
    site.Patch(kGrass, lawn);
    site.Put(Tree::Blossom, Lift(centre + Scale(side, {7, 7}), 0));
    site.Put(Tree::Blossom, Lift(centre + Scale(side, {7, -1}), 0));
    FlowerBed(site, Lift(centre + Scale(side, {-1, 7}), 0), {6, 1.6f});
    site.Put(Lamp::Lantern, Lift(centre - Scale(side, {8, 9.5f}), 0));
    // The lawn is 20 wide, so at 11 from its centre the benches stand just off its inner edge, on
    // the side of the fountain.
    for (const float z : {-2.5f, 2.5f})
        site.Put(Breakable::Bench, Lift(centre + Vec2{side.x * -11.0f, z}, 0), side.x * -90.0f);
}

// Draws a roof with a low kerb round it. Only the kerb gets colliders here, so the caller must add
// a Solid that reaches `height` for anyone to stand on.
void FlatRoof(Site& site, const Outline& plan, float height) {
    site.Draw(Reach::Distant, [&](MeshBuilder& m) { Lid(m.Paint(kSteel.Shaded(0.9f)), plan, height); });
    const Outline edge = Inset(plan, 0.1f);
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const Vec3 from = Lift(edge[i], height), to = Lift(edge[(i + 1) % edge.size()], height);
        // A beam 0.7 high, centred 0.15 up, ends 0.5 above the roof, as high as its collider.
        // Every other one is 0.02 thicker, so that the faces of two beams that overlap at a corner
        // don't share a plane and flicker.
        site.close.Paint(kChalk).Beam(from + kUp * 0.15f, to + kUp * 0.15f, {0.5f, 0.7f + 0.02f * (i % 2)});
        site.SolidBetween(from, to, 0.5f, 0.5f);
    }
}

}  // namespace

void Plaza(Site& site, const Lot& lot) {
    const Vec3 middle{0, 0, lot.depth * 0.5f};
    const Outline inner = Circle(Plan(middle), 10.0f, 16), outer = Circle(Plan(middle), 15.0f, 16);
    // Both circles have 16 points, so equal indices lie on the same spoke. The number must stay
    // even, or two slabs of one colour would meet where the ring closes.
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        site.Patch(i % 2 ? kCream : Lerp(kTerracotta, kCream, 0.3f), {inner[i], outer[i], outer[next], inner[next]});
    }
    Fountain(site, middle, 7.5f);
    site.Draw(Reach::Middle, [&](MeshBuilder& m) {
        m.Within({.position = middle + kUp * 5.6f, .scale = kOne * 6.5f}, [&] { Raven(m); });
    });
    // A rectangle of 2 by 2 without rounding is used for its corners, which are the four pairs of
    // signs.
    for (const Vec2 side : RoundedRect({2, 2}, 0.0f)) PlazaGarden(site, side);
    for (const float x : {-9.0f, 9.0f}) Flag(site, {x, 0, 63}, 11.0f, x < 0.0f ? kAccent : kTeal);
    Billboard(site, At({-24, 0, 65}), 12.0f, 4.5f);
}

void CorvidTower(Site& site, const Lot& lot) {
    constexpr int kStages = 7, kFloorsEach = 3;
    constexpr float kStage = 10.6f;
    const Vec3 middle{0, kPodiumHeight, lot.depth * 0.5f};
    Podium(site, Footprint(0.6f - lot.width * 0.5f, lot.width * 0.5f - 0.6f, 0.3f, lot.depth - 1.0f), kSlate);
    for (int stage = 0; stage < kStages; ++stage) {
        // The stages shrink from 27 to 15.6 across, and each is turned 7.5 degrees further than
        // the one below, which makes 45 degrees at the top.
        const float span = 27.0f - stage * 1.9f;
        const Outline plan = RoundedRect({span, span}, span * 0.16f);
        site.Within(At(middle + kUp * (stage * kStage), stage * 7.5f), [&] {
            site.Solid(kZero, {span - 1.0f, kStage, span - 1.0f});
            site.Draw(Reach::Distant, [&](MeshBuilder& m) {
                Clad(m.Paint(Color::Hex(0x4A68B8), 0.7f), plan,
                     {Cladding::Curtain, 0.0f, kFloorsEach, kStage / kFloorsEach, 3.0f, stage});
                Band(m.Paint(kAccent, 0.3f, 1.0f), plan, kStage - 0.6f, 0.65f, 0.6f);
            });
        });
    }
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        m.Paint(kAccent, 0.4f, 1.0f)
            .Lathe(middle + kUp * (kStages * kStage), {{7, 0}, {3, 2.0f}, {1.2f, 4.0f}}, 8, Shading::Flat);
        // The 4.0 repeats the height of the last ring of the crown above, so that the bird stands
        // on its tip. Change both together.
        m.Within({.position = middle + kUp * (kStages * kStage + 4.0f), .scale = kOne * 8.5f}, [&] { Raven(m); });
    });
    site.Within(At({0, 0, 0.3f}), [&] { Signboard(site, "CORVID TOWER", {0, 6.5f}, 1.5f, kAccent, kNight); });
}

void SniperRoof(Site& site, const Lot& lot) {
    const Outline plan = Footprint(0.6f - lot.width * 0.5f, lot.width * 0.5f - 0.6f, 0.2f, lot.depth);
    Podium(site, plan, kConcrete);
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        // The storeys share what is left above the podium, so the cladding ends exactly at the
        // roof whatever kSniperRoofHeight is.
        Clad(m.Paint(kBrick), plan, {Cladding::Office, kPodiumHeight, 4, (kSniperRoofHeight - kPodiumHeight) / 4.0f});
    });
    // The same box as `plan`, given by its middle: on a lot 30 deep it is 29.8 long about z =
    // 15.1, so it runs from 0.2 to 30.
    site.Solid({0, 0, lot.depth * 0.5f + 0.1f}, {lot.width - 1.2f, kSniperRoofHeight, lot.depth - 0.2f});
    FlatRoof(site, plan, kSniperRoofHeight);
    RoofClutter(site, {-3, kSniperRoofHeight, 18}, {20, 10});
}

void PoliceStation(Site& site, const Lot& lot) {
    const Outline plan = Footprint(-36, 4, 7, 33);
    // Repeats `plan` as a middle and a size: 40 by 26 about {-16, 20}.
    site.Solid({-16, 0, 20}, {40, 15, 26});
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        Clad(m.Paint(Lerp(kPoliceBlue, kChalk, 0.45f)), plan, {Cladding::Office, 0.0f, 1, 4.6f, 3.3f});
        // Three storeys of 3.5 above a ground floor of 4.6 end at 15.1, the height used for the
        // parapet, the roof clutter and, rounded down, the Solid.
        Clad(m.Paint(kChalk), plan, {Cladding::Ribbon, 4.6f, 3, 3.5f});
        Parapet(m, plan, 15.1f, kPoliceBlue, kSteel);
    });
    for (const float y : {4.4f, 8.0f, 11.5f}) Band(site.close.Paint(kPoliceBlue), plan, y, 0.35f, 0.35f);
    RoofClutter(site, {-16, 15.1f, 20}, {36, 22});
    site.Within(At({-16, 0, 7}), [&] {
        Ledge(site.close.Paint(kChalk), {0, 4.2f}, {16, 0.5f, 4.0f});
        for (const float x : {-7.0f, -2.8f, 2.8f, 7.0f}) site.Mass(kChalk, {x, 0, -3.4f}, {0.6f, 4.2f, 0.6f});
        Panel(site.close.Paint(kWhite, 0.4f, 1.0f), {0, 0}, {4.6f, 4.0f}, Atlas::Get().lobby);
        site.Within(At({0, 0, -3.6f}), [&] { Signboard(site, "POLICE", {0, 6.1f}, 1.6f, kChalk, kPoliceBlue); });
        site.Pool({0, 0, -3}, 8.0f);
        for (const float x : {-13.0f, 13.0f}) Flag(site, {x, 0, -4}, 9.0f, kPoliceBlue);
    });
    // The posts are 0.8 wide, so setting their middles 0.4 beyond the half width leaves the full
    // gateway clear: middles at 17.6 and 26.4, inner faces at 18 and 26.
    const float right = lot.width * 0.5f - 0.5f, back = lot.depth - 0.5f, z = kPoliceGate.y,
                jamb = kPoliceGateWidth * 0.5f + 0.4f;
    site.Patch(kTarmac, Footprint(4, right, 0, back));
    Fence(site, Fencing::Netting, {{4, 0, z}, {kPoliceGate.x - jamb, 0, z}});
    // The netting goes round the yard and ends at the building's back corner, a little inside its
    // wall. The building itself closes the remaining side.
    Fence(site, Fencing::Netting,
          {{kPoliceGate.x + jamb, 0, z}, {right, 0, z}, {right, 0, back}, {3.8f, 0, back}, {3.8f, 0, 33}});
    for (const float side : {-1.0f, 1.0f})
        site.Mass(kPoliceBlue, {kPoliceGate.x + side * jamb, 0, z}, {0.8f, 3.2f, 0.9f});
    for (float line = 14.0f; line < 36.0f; line += 3.2f)
        site.MarkLine(kChalk, {right - 6, line}, {right - 0.5f, line}, 0.14f);
    site.Put(Lamp::Modern, {6, 0, 24}, 90.0f);
}

void Helipad(Site& site, const Lot& lot) {
    const Vec2 middle{0, lot.depth * 0.5f};
    site.Patch(kTarmac, Circle(middle, 15.0f, 8));
    const Outline ring = Circle(middle, 9.0f, 16);
    for (std::size_t i = 0; i < ring.size(); ++i) site.MarkLine(kAccent, ring[i], ring[(i + 1) % ring.size()], 0.7f);
    // Letters stand upright, so they are tipped by 90 degrees to lie flat, and raised a little to
    // stay clear of the tarmac.
    site.marks.Within({Lift(middle, 0.035f), Quat::Euler(90, 0, 0)},
                      [&] { Letters(site.marks.Paint(kChalk), "H", kZero, 7.0f); });
    // Eight points about the same middle as the tarmac's octagon, so each light sits 1 inside one
    // of its corners.
    for (const Vec2 at : Circle(middle, 14.0f, 8))
        site.lit.Paint(kMoney, 0.0f, 1.0f).TaperedBox(Lift(at, 0), {0.4f, 0.4f}, {0.2f, 0.2f}, 0.25f);
    site.Pool(Lift(middle, 0), 15.0f, 0.7f);
    Flag(site, {15.5f, 0, 32}, 6.0f, kDusk);
}

void CarPark(Site& site, const Lot& lot) {
    constexpr int kDecks = 3;
    const Outline plan = Inset(Extent(lot), 0.3f);
    // The whole block is solid up to the roof. The decks below can be seen but not entered.
    site.Solid({0, 0, lot.depth * 0.5f}, {lot.width - 0.6f, kCarParkHeight, lot.depth - 0.6f});
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        Walls(m.Paint(kIron.Shaded(1.3f), 0.0f, 0.0f), Inset(plan, 0.6f), 0.0f, kCarParkHeight - 0.1f);
        // Counts one past kDecks to include the roof's edge: the levels are 0, 3.4, 6.8 and 10.2.
        for (int deck = 0; deck <= kDecks; ++deck) {
            const float level = deck * kCarParkHeight / kDecks;
            m.Paint(deck % 2 ? kOchre : kConcrete)
                .ExtrudeY(plan, std::max(level - 0.5f, 0.0f), std::min(level + 1.0f, kCarParkHeight - 0.1f));
        }
    });
    EachWall(site, plan, [&](float width, int) {
        // Six posts, the outer two with their middles 0.5 from the ends of the wall.
        for (int i = 0; i <= 5; ++i)
            site.close.Paint(kConcrete).Box({(width - 1.0f) * (i / 5.0f - 0.5f), kCarParkHeight * 0.5f - 0.1f, 0.25f},
                                            {0.8f, kCarParkHeight - 0.2f, 0.8f});
    });
    FlatRoof(site, plan, kCarParkHeight);
    site.close.Paint(kOchre).Lathe(Lift(kCarParkLookout, kCarParkHeight), {{0.3f, -2.4f}, {1.3f, -0.4f}, {1.3f, 0.02f}},
                                   8, Shading::Flat);
    // Its top is level with the roof, so that the floor carries on out into the turret.
    site.Solid(Lift(kCarParkLookout, kCarParkHeight - 0.3f), {1.3f, 0.3f, 1.3f});
    Walls(site.lace.Paint(kIron), Circle(kCarParkLookout, 1.25f, 8), kCarParkHeight, kCarParkHeight + 0.9f,
          Atlas::Get().railing, 2.0f);
    site.Within(At({-4, 0, 0.1f}), [&] { Signboard(site, "PARKING", {0, 7.2f}, 1.2f, kChalk, kPoliceBlue); });
    // From here y = 0 is the roof, which puts the parking lines and the lamp up there.
    site.Within(At({0, kCarParkHeight, 0}), [&] {
        for (float x = -15.0f; x < 16.0f; x += 3.0f) site.MarkLine(kChalk, {x, 12}, {x, 22}, 0.14f);
        site.Put(Lamp::Modern, {0, 0, 30}, 180.0f);
    });
}

}  // namespace Corvid::Content::City::Models
