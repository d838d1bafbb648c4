/*
 * Builds the nightclub and the shooting range, each as a shell with a street front and a lined
 * room inside. Shell gives the outline for the front, while Line gives the one for the room, and
 * the fittings are then placed by fixed coordinates that suit the sizes in Dimensions.h. Most of
 * the room goes into site.indoors, whose vertices are shaded later unless they glow. Furniture
 * also adds a collider; what is drawn directly can be walked through.
 */
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City::Models {
namespace {

using namespace Palette;

// Some fittings pick a colour by its index, so the order matters as well as the choice.
constexpr Color kNeons[] = {Color::Hex(0xFF4FA3), Color::Hex(0x39D5F2), Color::Hex(0xA866FF), Color::Hex(0xFFC53D)};
constexpr Color kVelvet = Color::Hex(0x3B2A5E);

/// Lines a hall, and returns the plan of its walls as they are seen from within.
Outline Line(Site& site, const Hall& hall, Color floor, Color wall, Color ceiling) {
    constexpr float kLining = 0.08f;
    // Set in a little from the hall's measure, so that the lining doesn't share a plane with the
    // shell.
    Outline plan =
        Inset(Footprint(hall.size.x * -0.5f, hall.size.x * 0.5f, hall.front, hall.front + hall.size.z), kLining);
    site.Walkable(plan);
    // Turns the walls to face into the room. Walkable has to be given the plan before this.
    std::ranges::reverse(plan);
    Lid(site.indoors.Paint(floor), plan, 0.01f);
    Walls(site.indoors.Paint(wall), plan, 0.0f, hall.size.y, 0.7f);
    site.indoors.Paint(ceiling).Polygon(AtY(plan, hall.size.y - kLining), -kUp);
    return plan;
}

// `base` is the middle of the underside. The drawn box is placed by its own middle and so is
// raised by half its height, while the collider takes the base as it is.
void Furniture(Site& site, Color color, Vec3 base, Vec3 size) {
    site.indoors.Paint(color).ChamferedBox(base + kUp * (size.y * 0.5f), size, 0.06f);
    site.Solid(base, size);
}

void DanceFloor(Site& site) {
    constexpr int kTiles = 8;
    constexpr float kTile = 1.5f;
    for (int i = 0; i < kTiles * kTiles; ++i) {
        // Subtracting 3.5 centres the eight tiles: their middles run from -5.25 to 5.25, and the
        // floor is 12 across.
        const Vec2 at = kDanceFloor + Vec2{i % kTiles - 3.5f, i / kTiles - 3.5f} * kTile;
        // Adding the row number shifts every other row by one. Without it the even width would
        // give stripes instead of a chequerboard. Only the neon tiles draw from site.rng.
        const Color color = (i + i / kTiles) % 2 ? kVelvet.Shaded(1.3f) : site.rng.Pick(kNeons);
        Lid(site.indoors.Paint(color, 0.0f, 1.0f), Moved(RoundedRect({kTile - 0.1f, kTile - 0.1f}, 0.0f), at), 0.03f);
    }
    MeshBuilder& m = site.indoors.Paint(kChalk);
    m.Cylinder(Lift(kDanceFloor, 6.5f), Lift(kDanceFloor, 8.5f), 0.03f, 3);
    // The builder is shared with all that follows, so the jitter meant for the mirror ball is set
    // back to zero right after it.
    m.brush.jitter = 0.3f;
    m.Paint(kHorizon.Shaded(0.85f), 0.0f, 1.0f).Sphere(Lift(kDanceFloor, 6.0f), kOne * 0.8f, 10, 7, Shading::Flat);
    m.brush.jitter = 0.0f;
    const Outline truss = Moved(RoundedRect({13, 13}, 0.0f), kDanceFloor);
    for (std::size_t i = 0; i < truss.size(); ++i) {
        const Vec3 from = Lift(truss[i], 7.4f), to = Lift(truss[(i + 1) % 4], 7.4f);
        m.Paint(kSlate).Beam(from, to, {0.3f, 0.3f});
        // Lamps hang at 0.2, 0.4, 0.6 and 0.8 of each beam, one in each neon. The ends stay free,
        // since two beams meet there and would both hang one.
        for (int lamp = 1; lamp < 5; ++lamp)
            m.Paint(kNeons[lamp % 4], 0.0f, 1.0f)
                .Cone(Lerp(from, to, lamp * 0.2f), Lerp(from, to, lamp * 0.2f) - kUp * 0.7f, 0.12f, 0.3f, 6);
    }
}

void Bar(Site& site) {
    Furniture(site, kBark, {-10.8f, 0, 20}, {1.0f, 1.1f, 14});
    // Centred at 1.14 and 0.08 thick, it rests exactly on the counter, which is 1.1 high.
    site.indoors.Paint(kNeons[1], 0.0f, 1.0f).Box({-10.75f, 1.14f, 20}, {1.3f, 0.08f, 14.3f});
    for (float z = 14.0f; z < 27.0f; z += 2.0f)
        site.indoors.Paint(kDanger).Lathe({-9.7f, 0, z},
                                          {{0.2f, 0}, {0.04f, 0.1f}, {0.04f, 0.65f}, {0.22f, 0.7f}, {0.22f, 0.8f}}, 6);
    for (const float y : {1.4f, 2.2f}) {
        site.indoors.Paint(kWindows, 0.0f, 1.0f).Box({-13.1f, y, 20}, {0.5f, 0.06f, 12});
        for (float z = 14.4f; z < 26.0f; z += 0.6f)
            site.indoors.Paint(site.rng.Pick(kNeons)).Cone({-13.1f, y, z}, {-13.1f, y + 0.5f, z}, 0.11f, 0.03f, 4);
    }
}

void StageAndBooths(Site& site) {
    Furniture(site, kIron, {0, 0, 32}, {12, 0.9f, 3.6f});
    // Its base is the top of the stage at 0.9.
    Furniture(site, kNeons[2], {0, 0.9f, 31.2f}, {4, 1.0f, 1.0f});
    for (const float x : {-7.5f, 7.5f}) {
        Furniture(site, kRubber, {x, 0, 32.4f}, {1.8f, 3.6f, 1.6f});
        // The speaker's front is at z = 31.6, so the cones start just inside it and stand out
        // towards the dance floor.
        for (const float y : {0.9f, 2.5f})
            site.indoors.Paint(kSlate).Cone({x, y, 31.62f}, {x, y, 31.5f}, 0.65f, 0.5f, 8);
        for (const float z : {12.0f, 24.0f}) {
            // At 8.4 the columns stop just short of the ceiling, which hangs at 8.42.
            Furniture(site, kVelvet.Shaded(1.5f), {x * 0.96f, 0, z}, {1.1f, 8.4f, 1.1f});
            site.indoors.Paint(kNeons[0], 0.0f, 1.0f).Box({x * 0.96f, 3.0f, z}, {1.2f, 0.15f, 1.2f});
        }
    }
    for (const float z : {9.0f, 16.0f, 23.0f}) {
        Furniture(site, kBrick, {12.6f, 0, z}, {1.4f, 0.55f, 4.4f});
        Furniture(site, kBrick, {13.1f, 0.55f, z}, {0.5f, 0.8f, 4.4f});
        Furniture(site, kChalk, {10.9f, 0, z}, {1.0f, 0.7f, 2.0f});
    }
    Letters(site.indoors.Paint(kNeons[0], 0.0f, 1.0f), "THE ROOST", {0, 5.2f, 33.7f}, 1.6f);
}

/// Painted in quiet colours, so that nobody takes it for a target.
void Roundel(MeshBuilder& m, float radius) {
    // The discs have radii of 1.0, 0.8, 0.6, 0.4 and 0.2 times the whole. Each lies 0.01 in front
    // of the larger one before it, or they would flicker.
    for (int ring = 0; ring < 5; ++ring) {
        m.Paint(ring % 2 ? kCream : kTeal)
            .Polygon(AtZ(Circle({}, radius * (1.0f - ring * 0.2f), 16), ring * -0.01f), -kForward);
    }
}

void Lanes(MeshBuilder& m) {
    // The layers on the floor are kept apart by height: the lining at 0.01, the lane lines at 0.02
    // and these rows at 0.03, so that the rows win where they cross.
    for (const float z : kRangeRows) Lid(m.Paint(kAccent), Footprint(-8.8f, 8.8f, z - 0.1f, z + 0.1f), 0.03f);
    for (const float x : {-5.25f, -1.75f, 1.75f, 5.25f})
        Lid(m.Paint(kChalk), Footprint(x - 0.05f, x + 0.05f, kRangeCounter, 36.0f), 0.02f);
    for (float z = 6.0f; z < 38.0f; z += 6.0f) {
        m.Paint(kIron).Box({0, 6.0f, z}, {17.8f, 0.8f, 0.4f});
        m.Paint(kSun, 0.0f, 1.0f).Mirrored([&] { m.Box({4.0f, 5.54f, z}, {4.0f, 0.12f, 0.3f}); });
        m.Paint(kCream.Shaded(0.85f)).Mirrored([&] { m.Box({8.7f, 2.8f, z}, {0.5f, 5.6f, 0.6f}); });
    }
    for (const float turn : {90.0f, 270.0f}) {
        // Starts at 9 so that the roundels fall midway between the pillars, which stand at 6, 12,
        // 18 and so on.
        for (float z = 9.0f; z < 36.0f; z += 6.0f)
            m.Within(At({turn < 180.0f ? 8.85f : -8.85f, 3.2f, z}, turn), [&] { Roundel(m, 1.0f); });
    }
    // A height of 0.24 about 0.97 puts the undersides at 0.85, the top of the counter that
    // ShootingRange adds.
    for (const float x : {-4.2f, 3.4f, 4.1f})
        m.Paint(kOlive).ChamferedBox({x, 0.97f, kRangeCounter}, {0.5f, 0.24f, 0.3f}, 0.02f);
    m.Paint(kIron.Shaded(1.5f)).ExtrudeX({{36, 0}, {39.9f, 0}, {39.9f, 3.2f}}, -8.9f, 8.9f);
    Letters(m.Paint(kDanger, 0.0f, 1.0f), "BULLSEYE", {0, 4.4f, 39.7f}, 1.2f);
}

/// A blank street front with one door, under a name in lights.
void Frontage(Site& site, const Outline& plan, std::string_view name, Color neon, Color board) {
    // Relies on the outline starting with the two front corners, left then right, and being
    // centred on x = 0: plan[0].y is then the z of the front and plan[1].x half its width.
    site.Within(At({0, 0, plan[0].y}), [&] {
        Ledge(site.close.Paint(board), {0, 0}, {plan[1].x * 2.0f + 0.1f, 1.0f, 0.1f});
        Panel(site.close.Paint(kWhite, 0.4f, 1.0f), {0, 0}, {3.4f, 3.0f}, Atlas::Get().lobby, 0.15f);
        Ledge(site.close.Paint(board), {0, 3.1f}, {7.0f, 0.5f, 2.0f});
        // Slightly wider and deeper than the canopy, so that it shows as a glowing line round it.
        Ledge(site.lit.Paint(neon, 0.0f, 1.0f), {0, 3.27f}, {7.1f, 0.16f, 2.05f});
        Signboard(site, name, {0, 5.3f}, 1.3f, neon, board);
        for (const int side : {0, 1}) {
            // Gives x = -6 with the first billboard picture and x = 6 with the fourth.
            Panel(site.lit.Paint(kWhite, 0.0f, 1.0f), {side * 12.0f - 6.0f, 1.4f}, {4.0f, 1.6f},
                  Atlas::Get().billboards[side * 3]);
        }
        site.Pool({0, 0, -2}, 7.0f);
    });
}

}  // namespace

void NightClub(Site& site, const Lot&) {
    const Outline plan = Shell(site, kClubRoom, Color::Hex(0x5A4485), Atlas::Get().bricks);
    Frontage(site, plan, "THE ROOST", kNeons[0], kNight);
    // A negative inset moves the strip outwards, clear of the bricks.
    Walls(site.lit.Paint(kNeons[1], 0.0f, 1.0f), Inset(plan, -0.1f), 7.6f, 7.85f, 1.0f);
    const Outline room = Line(site, kClubRoom, Color::Hex(0x2A2542), kVelvet, kNight);
    for (const float y : {3.6f, 7.0f})
        Walls(site.indoors.Paint(kNeons[y < 5.0f ? 2 : 1], 0.0f, 1.0f), Inset(room, 0.05f), y, y + 0.14f, 1.0f);
    DanceFloor(site);
    Bar(site);
    StageAndBooths(site);
}

void ShootingRange(Site& site, const Lot&) {
    Frontage(site, Shell(site, kRangeRoom, kBrick.Shaded(1.15f), Atlas::Get().bricks), "BULLSEYE", kAccent, kIron);
    const Outline room = Line(site, kRangeRoom, Color::Hex(0x8B9099), Color::Hex(0xD9D2C0), kSlate);
    // Kept 0.05 from the lining's plane, so that the two don't flicker.
    Walls(site.indoors.Paint(kTeal), Inset(room, 0.05f), 0.0f, 1.4f, 0.75f);
    Furniture(site, kWood, {0, 0, kRangeCounter}, {17.8f, 0.85f, 0.7f});
    for (const float x : {-6.5f, 6.5f}) Furniture(site, kSlate, {x, 0, kRangeCounter - 0.8f}, {0.2f, 2.4f, 2.6f});
    Lanes(site.indoors);
}

}  // namespace Corvid::Content::City::Models
