/*
 * Models the working and rougher lots: two garages, guarded lots, trailer yards, a gang's ground
 * and a tank farm. The garages are one workshop under different names and colours, and the rest
 * mostly lay a ground patch, fence it and set out props. Positions are in the frame of the lot,
 * with x = 0 down its middle, and many are fixed numbers, so a lot of another size needs them
 * looked at again.
 */
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City::Models {
namespace {

using namespace Palette;

constexpr Color kTarmac = Color::Hex(0x6C717C);

void Workshop(Site& site, std::string_view name, Color wall, Color neon) {
    const Outline plan = Shell(site, kWorkshop, wall, Atlas::Get().ribs);
    const float jamb = kWorkshop.door.x * 0.5f;
    // The tarmac runs from the street through the doorway to the back wall.
    site.Patch(kTarmac, Footprint(kWorkshop.x - 6.5f, kWorkshop.x + 6.5f, 0, plan[2].y));
    // From here the origin is at the middle of the doorway, on the outer face of the front wall.
    site.Within(At({kWorkshop.x, 0, plan[0].y}), [&] {
        Signboard(site, name, {0, 7.1f}, 1.15f, neon, kNight);
        for (const float side : {-1.0f, 1.0f}) {
            // Centred a quarter of a metre outside the jamb and half a metre wide, so its inner
            // edge is flush with the opening.
            Ledge(site.close.Paint(kAccent), {side * (jamb + 0.25f), 0}, {0.5f, kWorkshop.door.y, 0.2f});
            // Guide lines from 8 m outside the door to 15 m within.
            site.MarkLine(kAccent, {side * jamb, -8}, {side * jamb, 15}, 0.2f);
        }
        site.Pool({0, 0, -2}, 8.0f);
        site.Pool({0, 0, 9}, 7.0f);
    });
    // The office beside the workshop. Its front is at z = 11, half its depth before its centre,
    // which is where the door and windows go.
    site.Mass(kCream, {-7.6f, 0, 17}, {9, 4.6f, 12}, Reach::Distant);
    site.Within(At({-7.6f, 0, 11}), [&] {
        Door(site, 2.6f, wall);
        for (const float x : {-2.6f, 0.0f}) Window(site, {x, 1.1f}, {2.0f, 1.7f}, 2);
    });
    // Two stacks side by side: the remainder picks the stack and the whole division the layer, so
    // seven tyres make one of four and one of three.
    for (int tyre = 0; tyre < 7; ++tyre)
        site.close.Paint(kRubber).Lathe({-11.0f + tyre % 2 * 1.1f, tyre / 2 * 0.3f, 9.6f},
                                        {{0.38f, 0}, {0.47f, 0.15f}, {0.38f, 0.3f}}, 7);
    site.Put(Breakable::Barrel, {11.8f, 0, 8});
}

void StorageTank(Site& site, Vec3 at, float radius, float height, Color band) {
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        const Outline ring = Circle(Plan(at), radius, 14);
        // The last ring has no radius and closes the roof to a point 1.6 above the wall. The
        // bottom stays open, as it rests on the ground.
        m.Paint(kChalk).Loft({{AtY(ring, 0)},
                              {AtY(ring, height * 0.7f), Brush{band}},
                              {AtY(ring, height * 0.85f), Brush{kChalk}},
                              {AtY(ring, height), Brush{kSteel}},
                              {AtY(Circle(Plan(at), 0.0f, 14), height + 1.6f)}},
                             {.capStart = false});
    });
    // Three turned squares approximate the round tank. Their faces lie at 0.75 of the radius and
    // their corners just outside it.
    for (const float turn : {0.0f, 30.0f, 60.0f})
        site.Within(At(at, turn), [&] { site.Solid(kZero, {radius * 1.5f, height, radius * 1.5f}); });
}

void TyrePile(Site& site, Vec3 at) {
    constexpr float kTyre = 0.3f;
    // The middle number of each entry is how many tyres the stack has, not a height; WithY
    // replaces it before it is used as a position.
    for (const Vec3 stack : {Vec3{-0.5f, 4, 0}, {0.5f, 3, 0.1f}, {0, 2, -0.8f}}) {
        for (float tyre = 0.0f; tyre < stack.y; ++tyre) {
            const Vec3 foot = at + stack.WithY(tyre * kTyre) + kRight * site.rng.Range(-0.06f, 0.06f);
            // The count goes up in whole steps, which a float holds exactly, so the comparison
            // picks out the second tyre of each stack.
            site.close.Paint(tyre == 1.0f ? kDanger : kRubber.Shaded(1.5f))
                .Lathe(foot, {{0.4f, 0}, {0.5f, 0.15f}, {0.4f, kTyre}, {0.22f, kTyre}, {0.2f, 0.1f}}, 8);
        }
    }
    // One box for the three stacks, moved back because two of them are near z = 0 and the third is
    // behind.
    site.Solid(at - kForward * 0.3f, {1.7f, 1.0f, 1.6f});
}

}  // namespace

void SaleGarage(Site& site, const Lot&) {
    Workshop(site, "CASH FOR CARS", kTeal, kMoney);
}

void TheftGarage(Site& site, const Lot&) {
    Workshop(site, "MAGPIE MOTORS", Color::Hex(0xC9674B), kAccent);
}

void GuardedLot(Site& site, const Lot& lot) {
    site.Patch(kTarmac, Inset(Extent(lot), 0.4f));
    Enclose(site, Fencing::Netting, {lot.width, lot.depth}, 9.0f);
    // Eight lines from -12.6 to 12.6, making seven bays. The limit of 13 leaves room for rounding,
    // which could otherwise drop the last line.
    for (float x = -12.6f; x < 13.0f; x += 3.6f) site.MarkLine(kChalk, {x, 22.5f}, {x, 28}, 0.14f);
    // The hut covers x from -9.5 to -6.5 and z from 2 to 5; the windows and the band below repeat
    // those edges and must move with it.
    site.Mass(kCream, {-8, 0, 3.5f}, {3, 2.8f, 3}, Reach::Middle);
    EachWall(site, Footprint(-9.5f, -6.5f, 2, 5), [&](float, int) { Window(site, {0, 1.1f}, {2.0f, 1.3f}, 3); });
    Band(site.close.Paint(kDanger), Footprint(-9.5f, -6.5f, 2, 5), 2.8f, 0.25f, 0.4f);
    site.Within(At({9.5f, 0, 0.3f}), [&] { Signboard(site, "PRIVATE", {0, 1.9f}, 0.6f, kChalk, kDanger); });
    for (const float side : {-1.0f, 1.0f}) site.Put(Lamp::Modern, {side * 14.5f, 0, 15}, side * -90.0f);
    Crates(site, At({11, 0, 8}, 20));
}

void TrailerYard(Site& site, const Lot& lot) {
    site.Patch(kTarmac, Extent(lot));
    Enclose(site, Fencing::Netting, {lot.width, lot.depth}, 20.0f, true);
    for (const float side : {-1.0f, 1.0f}) {
        // Dashes 3 m long with gaps of 3, none starting within 6 m of the back.
        for (float z = 6.0f; z < lot.depth - 6.0f; z += 6.0f)
            site.MarkLine(kAccent, {side * 4.5f, z}, {side * 4.5f, z + 3.0f}, 0.2f);
        // The sign of the side staggers things: containers stand at 0.65 of the depth on the right
        // and 0.35 on the left, and each lamp takes the other place on its side.
        ContainerStack(site, At({side * 11.6f, 0, lot.depth * (0.5f + side * 0.15f)}), site.rng.Range(1, 3));
        site.Put(Lamp::Modern, {side * 12.6f, 0, lot.depth * (0.5f - side * 0.15f)}, side * -90.0f);
    }
}

void GangGround(Site& site, const Lot& lot) {
    site.Patch(Color::Hex(0x938C82), Extent(lot));
    Scuff(site, {0, 42}, {42, 36}, Color::Hex(0x78726B), 9);
    for (int i = 0; i < 40; ++i) Tuft(site, {site.rng.Range(-48.0f, 48.0f), 0, site.rng.Range(4.0f, 82.0f)}, 0.5f);
    const float side = lot.width * 0.5f - 0.5f;
    // Starts and ends at z = 10, so the front stays open.
    Fence(site, Fencing::Netting, {{-side, 0, 10}, {-side, 0, lot.depth}, {side, 0, lot.depth}, {side, 0, 10}});
    // Hand-placed stacks: a position, a turn in degrees and the number passed on to
    // ContainerStack.
    constexpr struct {
        float x, z, yaw;
        int count;
    } kStacks[] = {{-38, 22, 5, 2},  {39, 24, -8, 3}, {0, 24, 88, 1},   {-28, 50, 20, 1}, {29, 52, -25, 2},
                   {-20, 76, 90, 3}, {-6, 78, 92, 2}, {18, 76, 85, 2},  {-42, 72, 0, 2},  {42, 72, 4, 1},
                   {-46, 40, 2, 3},  {46, 42, -3, 2}, {-46, 56, -2, 1}, {46, 57, 3, 3}};
    for (const auto& stack : kStacks) ContainerStack(site, At({stack.x, 0, stack.z}, stack.yaw), stack.count);
    for (const Vec3 at :
         {Vec3{-6, 0, 57}, {6, 0, 56}, {-14, 0, 62}, {15, 0, 64}, {0, 0, 36}, {-34, 0, 38}, {35, 0, 40}}) {
        // Turning by three times x gives each pile its own fixed angle, such as -18 degrees at x =
        // -6, without drawing on the random numbers.
        Crates(site, At(at, at.x * 3.0f));
        site.Put(Breakable::Barrel, at + Vec3{2.6f, 0, 0.8f});
    }
    for (const float x : {-20.0f, 20.0f}) site.Put(Lamp::Modern, {x, 0, 68}, 180.0f);
    // Two billboards back to back, one at z = 4 and the other, turned half round, at z = 5.
    for (const float yaw : {0.0f, 180.0f}) Billboard(site, At({0, 0, 4.0f + yaw / 180.0f}, yaw), 12.0f, 4.5f);
    for (const Vec3 at : {Vec3{-10, 0, 70}, {9, 0, 71}, {-3, 0, 33}, {4.5f, 0, 30}, {-22, 0, 60}, {23, 0, 61}})
        TyrePile(site, at);
    for (float x = -12.0f; x <= 12.0f; x += 4.0f) site.MarkLine(kOchre.Shaded(0.85f), {x, 43}, {x, 52}, 0.24f);
}

void TankFarm(Site& site, const Lot& lot) {
    Enclose(site, Fencing::Netting, {lot.width, lot.depth}, 12.0f);
    // With a radius of 9.5, tanks at 17 either side leave a lane 15 m wide down the middle.
    for (const float x : {-17.0f, 17.0f}) {
        StorageTank(site, {x, 0, 19}, 9.5f, 12.0f, kDanger);
        StorageTank(site, {x, 0, 44}, 9.5f, 17.0f, kTeal);
    }
    // Two pipes arch over that lane 6.5 m up, with their feet a metre clear of the tanks. They are
    // drawn without colliders.
    for (const float z : {42.0f, 43.2f})
        site.close.Paint(kOchre).Tube(
            {{-6.5f, 0, z}, {-6.5f, 5.5f, z}, {-5.5f, 6.5f, z}, {5.5f, 6.5f, z}, {6.5f, 5.5f, z}, {6.5f, 0, z}},
            {0.4f});
    site.Put(Lamp::Modern, {0, 0, 56}, 180.0f);
}

}  // namespace Corvid::Content::City::Models
