/*
 * Builds a ruined fort and an army base with a scarred practice field for tanks. The helpers add
 * drawn geometry and, for things that should block the way, a simpler Site::Solid of roughly the
 * same size. Fort and ArmyBase place them at fixed coordinates, with many pairs mirrored through a
 * side of -1 or 1. Much of the variation in height, outline and turn is drawn from site.rng as the
 * calls run, so reordering pieces or adding a draw alters what comes later.
 */
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City::Models {
namespace {

using namespace Palette;

constexpr Color kOldStone = Color::Hex(0xC9BBA0);
constexpr Color kDirt = Color::Hex(0xB9A274);
constexpr Color kKhaki = Color::Hex(0x87905C);

/// A wall whose top has crumbled in steps, from `height` down.
void Ruin(Site& site, Vec2 from, Vec2 to, float height) {
    // At least two pieces, so that even a short wall can have a step in it. A wall of 35 splits
    // into seven pieces of 5, and one of 12 into two of 6.
    const int pieces = std::max(2, RoundToInt(Distance(from, to) / 5.0f));
    const float piece = Distance(from, to) / pieces;
    // Turns local z to run along the wall, with `from` at zero, so the pieces can be laid end to
    // end by i * piece.
    site.Within(At(Lift(from, 0), Bearing(to - from)), [&] {
        for (int i = 0; i < pieces; ++i) {
            const Outline plan = Footprint(-0.8f, 0.8f, i * piece, (i + 1) * piece);
            // Drawn once, outside the lambda, so that the walls, the lid and the solid agree on
            // the same top.
            const float top = height * site.rng.Range(0.55f, 1.0f);
            site.Draw(Reach::Middle, [&](MeshBuilder& m) {
                Walls(m.Paint(kOldStone), plan, 0.0f, top, Atlas::Get().ashlar, 6.0f);
                Lid(m.Paint(Lerp(kOldStone, kGrass, 0.4f)), plan, top);
            });
            site.Solid({0, 0, (i + 0.5f) * piece}, {1.6f, top, piece});
        }
        Bush(site, {1.6f, 0, piece}, 1.0f);
    });
}

void Turret(Site& site, Vec2 at, float height) {
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        Walls(m.Paint(kOldStone), Circle(at, 5.0f, 8), 0.0f, height, Atlas::Get().ashlar, 6.0f);
        m.Lathe(Lift(at, height), {{5.0f, -0.8f}, {5.7f, 0}, {5.7f, 0.8f}}, 8, Shading::Flat);
    });
    // The lip ends at height + 0.8 and the boxes are centred 0.5 above that, so they stand on it.
    // Moving them in by half their depth keeps them flush with its outer face.
    EachWall(site, Circle(at, 5.7f, 8), [&](float, int) {
        site.close.Paint(kOldStone).Box({0, height + 1.3f, 0.4f}, {2.2f, 1.0f, 0.8f});
    });
    // Two square boxes an eighth of a turn apart stand in for the octagon. Their corners reach
    // 5.66 from the centre, close to the lip's 5.7.
    for (const float turn : {0.0f, 45.0f})
        site.Within(At(Lift(at, 0), turn), [&] { site.Solid(kZero, {8, height + 0.8f, 8}); });
}

void Cannon(Site& site, const Pose& foot) {
    site.Within(foot, [&] {
        site.close.Paint(kIron, 0.3f)
            .Tube({{0, 0.85f, -1.1f}, {0, 0.9f, -0.8f}, {0, 1.35f, 1.7f}}, {0.15f, 0.33f, 0.2f}, 7);
        site.close.Paint(kBark).TaperedBox({0, 0.2f, -0.3f}, {0.9f, 2.0f}, {0.8f, 0.9f}, 0.6f);
        // One wheel is described and mirrored into a pair. Its centre height equals its radius of
        // 0.55, which rests it on the ground.
        site.close.Mirrored([&] {
            site.close.Paint(kWood).Cylinder({0.45f, 0.55f, 0.2f}, {0.62f, 0.55f, 0.2f}, 0.55f, 8);
        });
        site.Solid(kZero, {1.2f, 1.2f, 2.4f});
    });
}

void TankTrap(Site& site, Vec3 at) {
    // A beam runs from the ground on one side to 1.5 up on the opposite side, so the three cross
    // above the centre at 0.75.
    for (const Vec2 out : Ellipse({0.9f, 0.9f}, 3, site.rng.Value()))
        site.close.Paint(kBark).Beam(at + Lift(out, 0), at + Lift(-out, 1.5f), {0.2f, 0.2f});
    site.Solid(at, {1.0f, 1.2f, 1.0f});
}

void Tent(Site& site, const Pose& foot) {
    site.Within(foot, [&] {
        site.Draw(Reach::Middle, [&](MeshBuilder& m) {
            m.Paint(kOlive.Shaded(1.15f))
                .ExtrudeZ({{-2.8f, 0}, {2.8f, 0}, {2.5f, 1.7f}, {0, 3.3f}, {-2.5f, 1.7f}}, -3.5f, 3.5f);
        });
        // Sits 0.05 in front of the end wall at -3.5, since in the same plane the two would
        // flicker.
        site.close.Paint(kRubber).Triangle({-0.9f, 0, -3.55f}, {0, 2.4f, -3.55f}, {0.9f, 0, -3.55f});
        site.Solid(kZero, {5.2f, 2.4f, 7.0f});
    });
}

void Hut(Site& site, const Pose& foot, float radius, float length) {
    Outline arch;
    // Seven points, 30 degrees apart, run from one foot over the crown to the other. The 0.9
    // flattens the arch: a radius of 5 gives a hut 10 wide and 4.5 high.
    for (int i = 0; i <= 6; ++i) arch.push_back(Vec2{std::cos(kPi * i / 6), std::sin(kPi * i / 6) * 0.9f} * radius);
    site.Within(foot, [&] {
        site.Draw(Reach::Distant, [&](MeshBuilder& m) { m.Paint(kKhaki).ExtrudeZ(arch, 0.0f, length); });
        // Starting at -0.2 makes room for a fourth rib at the far end: a length of 18 gives -0.2,
        // 5.8, 11.8 and 17.8. The length must be above zero, or z would never advance.
        for (float z = -0.2f; z < length; z += length / 3.0f)
            site.close.Paint(kOlive).ExtrudeZ(Inset(arch, -0.12f), z, z + 0.3f);
        Panel(site.close.Paint(kKhaki.Shaded(1.3f)), {0, 0}, Vec2{0.9f, 0.6f} * radius, Atlas::Get().ribs, 0.3f);
        site.floor.ExtrudeZ(arch, 0.0f, length);
        // The box is far lower than the vault: a radius of 13 gives 5.2 against a crown of 11.7.
        // The full arch goes into site.floor instead.
        site.Solid({0, 0, length * 0.5f}, {radius * 1.85f, radius * 0.4f, length});
        site.Pool({0, 0, -2}, 6.0f, 0.7f);
    });
}

void Watchtower(Site& site, Vec3 at) {
    site.Draw(Reach::Middle, [&](MeshBuilder& m) {
        // The corners of a small square are scaled by 1.8 at the foot and 1.2 at the top, so the
        // legs lean inwards. They end at 10.5, just inside the roof that starts at 10.4.
        for (const Vec2 leg : RoundedRect({2, 2}, 0.0f))
            m.Paint(kBark).Cylinder(at + Lift(leg * 1.8f, 0), at + Lift(leg * 1.2f, 10.5f), 0.16f, 4);
        m.Paint(kKhaki).Box(at + kUp * 8.2f, {3.4f, 1.3f, 3.4f});
        m.Paint(kOlive).TaperedBox(at + kUp * 10.4f, {4.4f, 4.4f}, {0, 0}, 1.4f);
    });
    site.Solid(at, {3.2f, 10, 3.2f});
    site.Pool(at, 12.0f);
}

void Blot(Site& site, Vec2 centre, Vec2 radii, Color color) {
    Outline edge = Ellipse(radii, 18);
    // The factor does not exceed 1, so the edge wobbles inwards and stays within the radii. It
    // must be applied before the centre is added, or it would shift the patch as well as shape it.
    for (Vec2& point : edge) point = centre + point * site.rng.Range(0.86f, 1.0f);
    site.Patch(color, edge);
}

void Radome(Site& site, Vec3 at) {
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        m.Paint(kKhaki).Lathe(at, {{4.0f, 0}, {3.0f, 13}, {4.6f, 14}, {4.6f, 14.6f}}, 6, Shading::Flat);
        // The underside of the ball, at 18 - 5 = 13, sinks below the pedestal's rim at 14.6, which
        // leaves no gap.
        m.Paint(kChalk).Sphere(at + kUp * 18.0f, kOne * 5.0f, 8, 5, Shading::Flat);
    });
    site.Solid(at, {6.6f, 22, 6.6f});
}

/// Too low to stop a tank, so it is only drawn.
void Crater(Site& site, Vec2 centre, float radius) {
    constexpr Color kScorched = Color::Hex(0x5B4C3C);
    Outline edge = Ellipse({radius, radius}, 10, site.rng.Value());
    for (Vec2& point : edge) point = point * site.rng.Range(0.85f, 1.1f);
    site.Draw(Reach::Middle, [&](MeshBuilder& m) {
        // The rings climb from a wide skirt at ground level to the rim, then drop into the pit. A
        // radius of 3 gives a rim 0.39 high and a pit at 0.08, still above zero because the ground
        // is not cut away and would cover anything lower.
        m.Paint(kDirt.Shaded(0.85f))
            .Loft({{AtY(Inset(edge, -0.45f * radius), 0.0f, centre)},
                   {AtY(edge, 0.13f * radius, centre), Brush{Lerp(kScorched, kDirt, 0.35f)}},
                   {AtY(Inset(edge, 0.4f * radius), 0.08f, centre), Brush{kScorched}}},
                  {.capStart = false});
    });
}

void DeadTree(Site& site, Vec3 at) {
    // Braces evaluate left to right, so the yaw is drawn before the scale.
    const Pose pose{at, Quat::Yaw(site.rng.Range(0.0f, 360.0f)), kOne * site.rng.Range(0.8f, 1.3f)};
    site.Draw(Reach::Middle, [&](MeshBuilder& m) {
        // Kept as a named local so that the pose holds for all three tubes.
        const auto scope = m.Push(pose);
        m.Paint(kBark.Shaded(0.55f)).Tube({kZero, {0.2f, 2.6f, 0}, {-0.3f, 6.0f, 0.2f}}, {0.42f, 0.28f, 0.06f}, 5);
        m.Tube({{0.2f, 2.4f, 0}, {1.4f, 3.4f, 0.3f}, {1.7f, 4.9f, 0.2f}}, {0.18f, 0.12f, 0.03f}, 4);
        m.Tube({{0, 3.5f, 0}, {-1.2f, 4.1f, -0.6f}, {-1.9f, 5.1f, -0.5f}}, {0.15f, 0.1f, 0.03f}, 4);
    });
    site.Solid(at, {0.6f, 3.0f, 0.6f});
}

/// Three courses, along x.
void Sandbags(Site& site, const Pose& foot, int length) {
    site.Within(foot, [&] {
        for (int course = 0; course < 3; ++course) {
            // A course has one bag fewer than the course beneath and sits half a bag over. With a
            // length of 6 the centres run from -2.5 to 2.5, then -2 to 2, then -1.5 to 1.5.
            for (int bag = course; bag < length; ++bag) {
                const Vec3 centre{bag - 0.5f * (length + course - 1), 0.18f + 0.32f * course, 0};
                site.close.Paint(kSand.Shaded(site.rng.Range(0.72f, 0.92f))).Sphere(centre, {0.6f, 0.24f, 0.42f}, 5, 3);
            }
        }
        site.Solid(kZero, {length - 0.5f, 1.0f, 0.7f});
    });
}

/// What years of gunnery have left on the field.
void Scars(Site& site) {
    constexpr Vec2 kCraters[] = {{-9, 64},  {-6, 86},   {12, 92},   {-34, 62},  {38, 66},  {-72, 78},
                                 {76, 100}, {-44, 112}, {38, 118},  {-20, 108}, {8, 126},  {-52, 134},
                                 {50, 128}, {-78, 102}, {-22, 146}, {30, 102},  {-50, 54}, {74, 56}};
    for (const Vec2 at : kCraters) Crater(site, at, site.rng.Range(2.0f, 3.6f));
    // A tank cannot fell them, so they keep to the walls and the edges.
    constexpr Vec2 kTrees[] = {{-31, 99},  {21, 117}, {69, 83},  {-93, 76}, {-92, 138},
                               {-30, 154}, {38, 155}, {93, 100}, {93, 68}};
    for (const Vec2 at : kTrees) DeadTree(site, Lift(at, 0));
    for (const float side : {-1.0f, 1.0f}) {
        Sandbags(site, At({side * 7.5f, 0, 55}, side * 25.0f), 6);
        Sandbags(site, At({side * 84, 0, 77}, side * 10.0f), 7);
        Flag(site, {side * 11, 0, 52}, 6.0f, kDanger);
        for (int drum = 0; drum < 4; ++drum)
            site.Put(Breakable::Barrel, {side * (40 + drum % 2), 0, 58.0f + drum * 0.6f});
    }
}

void TankField(Site& site) {
    Blot(site, {0, 100}, {96, 58}, kDirt);
    Scuff(site, {0, 100}, {84, 48}, kDirt.Shaded(0.82f), 16);
    for (const Vec2 at : {Vec2{-42, 82}, {46, 92}, {-12, 132}, {14, 66}, {-66, 116}, {50, 146}})
        Mound(site, at, {11, 8}, 2.0f, Lerp(kDirt, kGrass, 0.45f));
    // The z range matches the dirt laid above: 100 plus or minus 58 is 42 to 158.
    for (int i = 0; i < 160; ++i) Tuft(site, {site.rng.Range(-97.0f, 97.0f), 0, site.rng.Range(42.0f, 158.0f)}, 0.55f);
    // Eleven traps a side, from 16 to 86, leave the middle open between -16 and 16. The odd ones
    // stand 1 further back; the offset is taken from x before mirroring, so both sides match.
    for (float x = 16.0f; x < 92.0f; x += 7.0f) {
        for (const float side : {-1.0f, 1.0f}) TankTrap(site, {side * x, 0, 42.0f + std::fmod(x, 2.0f)});
    }
    for (const Vec3 at : {Vec3{-22, 0, 76},
                          {26, 0, 80},
                          {0, 0, 106},
                          {-56, 0, 100},
                          {54, 0, 110},
                          {28, 0, 132},
                          {-60, 0, 62},
                          {62, 0, 64}}) {
        // The crates and the boulder share the barrier's turned frame, so they keep their places
        // beside it.
        site.Within(At(at, site.rng.Range(-35.0f, 35.0f)), [&] {
            site.Draw(Reach::Middle, [&](MeshBuilder& m) {
                m.Paint(kConcrete).TaperedBox(kZero, {11, 3.2f}, {10, 1.4f}, 3.2f);
                // Ten stripes 1 wide, centred from -4.5 to 4.5, exactly cover the top, which is 10
                // long.
                for (int stripe = 0; stripe < 10; ++stripe) {
                    m.Paint(stripe % 2 ? kIron : kAccent).Box({stripe - 4.5f, 3.05f, 0}, {1.0f, 0.5f, 1.7f});
                }
            });
            site.Solid(kZero, {10.6f, 3.2f, 2.6f});
            Crates(site, At({-3, 0, -3}));
            Boulder(site, {8, 0, 1}, 1.6f);
        });
    }
    Scars(site);
    for (const Vec2 corner : {Vec2{-34, 96}, {18, 114}, {66, 80}, {-78, 146}}) {
        Ruin(site, corner, corner + Vec2{11, 1}, 6.0f);
        // Starts 0.8 in, half the thickness of a wall, so that it meets the face of the first wall
        // rather than running through it.
        Ruin(site, corner + Vec2{0, 0.8f}, corner + Vec2{-1, 9}, 5.0f);
    }
    for (const Vec3 at :
         {Vec3{-90, 0, 110}, {-88, 0, 124}, {90, 0, 116}, {86, 0, 128}, {-46, 0, 150}, {22, 0, 152}, {-90, 0, 62}})
        site.Put(Tree::Pine, at);
}

}  // namespace

// Nothing is measured from the lot. The scattered tufts reach x = 62 on both sides and z = 97, so
// the plot has to be at least that large.
void Fort(Site& site, const Lot&) {
    Blot(site, {0, 50}, {30, 24}, kDirt);
    Scuff(site, {0, 50}, {22, 18}, kDirt.Shaded(0.82f), 3);
    for (int i = 0; i < 150; ++i) Tuft(site, {site.rng.Range(-62.0f, 62.0f), 0, site.rng.Range(3.0f, 97.0f)}, 0.5f);
    for (const float side : {-1.0f, 1.0f}) {
        Turret(site, {side * 52, 14}, 9.0f);
        // Here side also changes the height, giving 6.5 at x = -50 and 11.5 at x = 50.
        Turret(site, {side * 50, 86}, 9.0f + side * 2.5f);
        // The front wall stops 12 short of the middle on both sides, which leaves a gateway 24
        // wide.
        Ruin(site, {side * 47, 14}, {side * 12, 14}, 4.5f);
        Ruin(site, {side * 52, 19}, {side * 51, 42}, 4.0f);
        Ruin(site, {side * 50, 81}, {side * 51, 60}, 4.0f);
        Ruin(site, {side * 45, 88}, {side * 16, 91}, 5.0f);
        Ruin(site, {side * 9, 38}, {side * 17, 44}, 3.6f);
        Ruin(site, {side * 12, 58}, {side * 22, 56}, 3.6f);
        Ruin(site, {side * 32, 36}, {side * 33, 48}, 3.2f);
        Boulder(site, {side * 30, 0, 72}, 2.4f);
        site.Plant(Tree::Cypress, {side * 9, 0, 7}, 1.2f);
        site.Put(Lamp::Lantern, {side * 7, 0, 52});
        Cannon(site, At({side * 13, 0, 28}, 180 - side * 20));
        Cannon(site, At({side * 42, 0, 51}, side * 90));
        Mound(site, {side * 33, 24}, {10, 6}, 1.8f, kGrass);
    }
    // Planted on the turret at {52, 14}: its height of 9 plus the lip's 0.8 gives the foot at 9.8.
    Flag(site, {52, 9.8f, 14}, 7.0f, kAccent);
}

void ArmyBase(Site& site, const Lot& lot) {
    // The fence follows the lot while the rest uses fixed coordinates, out to about x = 97 and z =
    // 158. A smaller lot would leave pieces outside the netting.
    Enclose(site, Fencing::Netting, {lot.width, lot.depth}, 16.0f);
    site.Patch(kConcrete, Footprint(-96, 96, 0.6f, 40));
    TankField(site);
    for (const float x : {30.0f, 38.0f, 46.0f}) Tent(site, At({x, 0, 34}));
    // A hut grows from its door end along local z, so turned by 180 it runs from z = 24 back to 6,
    // with the door facing the field.
    for (const float x : {-84.0f, -68.0f, -52.0f, -36.0f}) Hut(site, At({x, 0, 24}, 180), 5.0f, 18.0f);
    Hut(site, At({68, 0, 20}, 90), 13.0f, 26.0f);
    for (const Vec3 at : {Vec3{-12, 0, 4}, {12, 0, 4}, {95, 0, 155}, {-95, 0, 46}}) Watchtower(site, at);
    site.Within(At({22, 0, 0.3f}), [&] { Signboard(site, "KEEP OUT", {0, 1.8f}, 0.8f, kChalk, kDanger); });
    Flag(site, {24, 0, 14}, 13.0f, kOlive);
    Radome(site, {-24, 0, 33});
}

}  // namespace Corvid::Content::City::Models
