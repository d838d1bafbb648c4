/*
 * Furnishes an old clock square, a church and a street market by writing into the Site it is
 * given. The public functions lay things out in fixed coordinates and leave repeated pieces to the
 * helpers, many of which build around a local origin set by Site::Within or along a wall supplied
 * by EachWall. Colours and turns that vary are drawn from site.rng as the calls run, so adding,
 * dropping or moving one draw changes the picks after it.
 */
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City::Models {
namespace {

using namespace Palette;

constexpr Color kCopper = Color::Hex(0x5FB3A0);
constexpr Color kSandstone = Color::Hex(0xEBD3A4);
constexpr Color kTiles = Color::Hex(0xC25E3D);

/// A square tower with a belfry and a spire, standing on the origin.
void Campanile(Site& site, float width, float shaft, Color wall, Color spire, bool clock) {
    const Outline plan = RoundedRect({width, width}, 0.0f), belfry = Inset(plan, 0.6f);
    // Heights stack up from the ground: a shaft of 24 puts the belfry floor at 24.7, on top of the
    // 0.7 band, and the eaves at 30.2.
    const float bells = shaft + 0.7f, eaves = bells + 5.5f;
    site.Solid(kZero, {width, eaves, width});
    // Courses are 6 high and are not clipped, so the shaft should be a multiple of 6. A shaft of
    // 20 would carry the last course up to 24, over the foot of the belfry.
    for (float y = 0.0f; y < shaft; y += 6.0f)
        Walls(site.close.Paint(y == 0.0f ? kSandstone : wall), plan, y, y + 6.0f,
              y == 0.0f ? Atlas::Get().ashlar : Atlas::Get().bricks, 8.0f);
    site.Sketch(Reach::Distant, [&](MeshBuilder& m) { Walls(m.Paint(wall.Shaded(0.94f)), plan, 0.0f, shaft); });
    for (const float y : {5.8f, shaft - 7.5f}) Band(site.close.Paint(kChalk), plan, y, 0.45f, 0.3f);
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        Band(m.Paint(kChalk), plan, shaft, 0.7f, 0.7f);
        Band(m, belfry, eaves, 0.5f, 0.6f);
        Walls(m.Paint(kSandstone), belfry, bells, eaves);
        // Four sides turn the lathe into a pyramid. It starts on top of the 0.5 band, which puts
        // its tip at eaves + 0.5 + 1.45 * width, 0.3 below the centre of the ball.
        m.Paint(spire, 0.2f)
            .Lathe(kUp * (eaves + 0.5f), {{width * 0.66f, 0}, {width * 0.36f, 2.6f}, {0.15f, width * 1.45f}}, 4,
                   Shading::Flat);
        m.Paint(kAccent, 0.8f).Sphere(kUp * (eaves + width * 1.45f + 0.8f), kOne * 0.5f, 5, 3);
    });
    EachWall(site, plan, [&](float, int) {
        for (const float side : {-1.0f, 1.0f})
            Ledge(site.close.Paint(kSandstone), {side * (width * 0.5f - 0.3f), 0}, {0.9f, shaft, 0.15f});
        // A shaft of 24 gets one row of windows at 8.5, since 14.5 is past the limit of 13. A
        // shaft of 18 gets none.
        for (float y = 8.5f; y < shaft - 11.0f; y += 6.0f) ArchedOpening(site, {0, y}, {1.1f, 3.0f}, kNight, 0.8f);
        // Leaves this wall's callback, not the tower, so the belfry below is still built.
        if (!clock) return;
        site.Draw(Reach::Distant, [&](MeshBuilder& m) {
            Panel(m.Paint(kWhite, 0.0f, 1.0f), {0, shaft - 6.0f}, {5.0f, 5.0f}, Atlas::Get().clock, 0.2f);
        });
    });
    EachWall(site, belfry, [&](float span, int) {
        // Centred 0.22 of the span from the middle and 0.26 wide, the two openings leave a pier of
        // 0.18 between them.
        for (const float side : {-0.22f, 0.22f})
            ArchedOpening(site, {side * span, bells + 0.7f}, {span * 0.26f, 3.9f}, kNight, 0.5f);
    });
}

// Positions along x are fixed for a wall 16 wide, where the outer pilasters at 7.4 stand just
// inside the corner at 8. The width stretches nothing but the two ledges, so a wider nave needs
// new numbers here too.
void WestFront(Site& site, float width, float eaves) {
    constexpr Color kStained[] = {kZenith, kDanger, kAccent};
    constexpr Vec2 kRose{0, 9.2f};
    ArchedOpening(site, {0, 0}, {3.4f, 5.2f}, kBark, 0.0f);
    Ledge(site.close.Paint(kIron), {0, 0}, {0.08f, 5.1f, 0.14f});
    for (const float y : {6.0f, eaves - 0.3f}) Ledge(site.close.Paint(kChalk), {0, y}, {width + 0.4f, 0.5f, 0.5f});
    for (const float side : {-1.0f, 1.0f}) {
        for (const float x : {3.1f, 7.4f}) Ledge(site.close.Paint(kCream), {side * x, 0}, {0.9f, eaves, 0.35f});
        // 5.25 is midway between the pilasters at 3.1 and 7.4.
        for (const float y : {1.4f, 7.4f})
            ArchedOpening(site, {side * 5.25f, y}, {1.4f, 3.2f}, kZenith.Shaded(0.7f), 1.0f);
    }
    // The disc stands one kProud out from the wall and the panes two, because faces sharing a
    // plane would flicker.
    site.close.Paint(kChalk).Polygon(AtZ(Circle(kRose, 2.3f), -kProud), -kForward);
    const Outline rim = Circle(kRose, 1.95f);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        // A pane is a triangle from the centre to two neighbouring rim points, and the modulo
        // joins the last to the first. Shrinking it by 0.05 lets the pale disc show between panes
        // like tracery.
        const Outline petal = Inset(Outline{kRose, rim[i], rim[(i + 1) % rim.size()]}, 0.05f);
        site.lit.Paint(kStained[i % 3].Shaded(0.85f), 0.3f, 1.0f).Polygon(AtZ(petal, -2.0f * kProud), -kForward);
    }
}

void Stall(Site& site, const Pose& foot) {
    constexpr Color kProduce[] = {kDanger, kAccent, kLeaf, kDusk, Color::Hex(0x9B6BD0)};
    site.Within(foot, [&] {
        site.Mass(kWood, kZero, {3.2f, 0.85f, 1.3f});
        for (const float x : {-1.05f, 0.0f, 1.05f})
            site.close.Paint(site.rng.Pick(kProduce)).TaperedBox({x, 0.85f, 0}, {0.9f, 1.1f}, {0.55f, 0.6f}, 0.25f);
        for (const float x : {-1.65f, 1.65f}) site.close.Paint(kChalk).Cone({x, 0, 0}, {x, 2.9f, 0}, 0.05f, 0.05f, 3);
        // Picked once, ahead of the loop, so the two awning halves set back to back share a cloth.
        const Rect cloth = site.rng.Pick(Atlas::Get().awnings);
        for (const float turn : {0.0f, 180.0f})
            site.Within(At(kZero, turn), [&] { Awning(site, {0, 2.95f}, 3.6f, cloth); });
    });
}

// Hangs pennants about 0.8 wide along a sine curve that is zero at both ends and sags 0.7 in the
// middle. A span of 14.3 rounds to 18 pennants; ends less than 0.4 apart round to none, and then
// the division by count is never reached.
void Bunting(Site& site, Vec3 from, Vec3 to) {
    constexpr Color kPennants[] = {kDanger, kAccent, kTeal, kChalk};
    const int count = RoundToInt(Distance(from, to) / 0.8f);
    // The index is a float so that i / count keeps its fraction and a pennant's tip can be placed
    // at the half step.
    const auto at = [&](float i) { return Lerp(from, to, i / count) - kUp * (0.7f * std::sin(kPi * i / count)); };
    for (int i = 0; i < count; ++i)
        site.lace.Paint(kPennants[i % 4]).Triangle(at(i), at(i + 1.0f), at(i + 0.5f) - kUp * 0.55f);
}

/// A fountain on a star of coloured stone, inside two rings of it.
void CompassFountain(Site& site) {
    constexpr Vec2 kWell{-6, 19};
    const Outline points = Circle(kWell, 11.0f, 8), hollows = Moved(Ellipse({6, 6}, 8, 0.0f), kWell);
    // Splits each tip of the star down its middle into a dark and a pale half. This relies on
    // point i lying between hollows i and i + 1, so both outlines must keep the same count and
    // their half-step offset.
    for (std::size_t i = 0; i < points.size(); ++i) {
        site.Patch(Lerp(kTerracotta, kCream, 0.35f), {kWell, hollows[i], points[i]});
        site.Patch(kCream, {kWell, points[i], hollows[(i + 1) % hollows.size()]});
    }
    Fountain(site, Lift(kWell, 0), 3.8f);
    for (const float radius : {11.6f, 14.5f}) {
        const Outline inner = Circle(kWell, radius, 24), outer = Circle(kWell, radius + 0.7f, 24);
        for (std::size_t i = 0; i < inner.size(); ++i) {
            const std::size_t next = (i + 1) % inner.size();
            site.Patch(Lerp(kSlate, kCream, 0.45f), {inner[i], outer[i], outer[next], inner[next]});
        }
    }
}

}  // namespace

void ClockSquare(Site& site, const Lot& lot) {
    site.Walkable(Extent(lot));
    site.Within(At(Lift(kClockTower, 0)),
                [&] { Campanile(site, kClockTowerWidth, 24.0f, kTerracotta, kCopper, true); });
    CompassFountain(site);
    // The tables zigzag because std::fmod keeps the sign of x: -30 gives 0 and z = 39, while -25
    // gives -1 and z = 36.
    for (float x = -30.0f; x < 0.0f; x += 5.0f) CafeTable(site, {x, 0, 39.0f + std::fmod(x, 2.0f) * 3.0f});
    for (const float x : {20.0f, 25.0f, 30.0f}) Stall(site, At({x, 0, 36}));
    for (const Vec3 at : {Vec3{-31, 0, 26}, {31, 0, 24}, {31, 0, 4}}) site.Put(Tree::Plane, at);
    for (const Vec3 at : {Vec3{-24, 0, 27}, {-6, 0, 37}, {20, 0, 17}}) {
        site.Put(Tree::Blossom, at);
        site.Mark(kGrass, Circle(Plan(at), 1.7f, 8));
    }
    for (const Vec3 at : {Vec3{-26, 0, 20}, {-21.5f, 0, 23}, {-19, 0, 28}}) CafeTable(site, at);
    for (const float x : {-3.2f, 3.2f}) FlowerBed(site, Lift(kClockTower + Vec2{x * 1.6f, -1.0f}, 0), {1.3f, 5.0f});
    Stall(site, At({3, 0, 4.5f}, 180));
    for (const float x : {-10.0f, 14.0f}) {
        FlowerBed(site, {x, 0, 2.5f}, {7, 1.4f});
        site.Put(Breakable::Bench, {x, 0, 4});
    }
    // The order matters, as neighbours in this list are joined by bunting: five lamps make four
    // strings.
    constexpr Vec3 kLamps[] = {{-22, 0, 18}, {-16, 0, 31}, {0, 0, 32}, {18, 0, 24}, {10, 0, 10}};
    for (const Vec3 lamp : kLamps) site.Put(Lamp::Lantern, lamp);
    for (std::size_t i = 1; i < std::size(kLamps); ++i)
        Bunting(site, kLamps[i - 1] + kUp * 3.9f, kLamps[i] + kUp * 3.9f);
}

void Church(Site& site, const Lot& lot) {
    constexpr float kEaves = 12.0f;
    site.Walkable(Extent(lot));
    // The solid and the roof repeat this plan as a centre of z = 26.5 and a size of 16 by 31, so
    // the three must change together.
    const Outline nave = Footprint(-8, 8, 11, 42);
    site.Solid({0, 0, 26.5f}, {16, kEaves, 31});
    site.Draw(Reach::Distant,
              [&](MeshBuilder& m) { Walls(m.Paint(kSandstone), nave, 0.0f, kEaves, Atlas::Get().ashlar, 10.0f); });
    PitchedRoof(site, {{0, kEaves, 26.5f}, {16, 31}, 6.0f, kTiles, kSandstone, true});
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        Clad(m.Paint(kCream), Circle({0, 32}, 5.5f, 8), {Cladding::House, 13.0f, 1, 9.0f, 4.0f});
        m.Paint(kCopper, 0.3f)
            .Lathe({0, 22, 32}, {{6.2f, 0}, {5.6f, 3}, {3.6f, 5.8f}, {1, 7.2f}, {1, 9}, {0, 11}}, 8, Shading::Flat);
    });
    EachWall(site, nave, [&](float width, int side) {
        // Side 0 gets the door and the rose window in place of the windows and buttresses below.
        if (side == 0) return WestFront(site, width, kEaves);
        // The first buttress lands 0.5 in from the end of the wall. A wall 31 long gets windows at
        // -12, -6, 0, 6 and 12, and one 16 long gets them at -4.5 and 1.5.
        for (float x = 3.5f - width * 0.5f; x < width * 0.5f - 2.0f; x += 6.0f) {
            ArchedOpening(site, {x, 4}, {1.8f, 6.0f}, kZenith.Shaded(0.7f), 1.0f);
            Ledge(site.close.Paint(kCream), {x - 3.0f, 0}, {0.9f, 10.0f, 0.8f});
        }
    });
    // Half the tower's width of 6 brings its side to x = -8, flush with the nave.
    site.Within(At({-11, 0, 12}), [&] { Campanile(site, 6.0f, 18.0f, kOchre, kTiles, false); });
    for (const float z : {8.0f, 20.0f, 32.0f}) site.Plant(Tree::Cypress, {13.5f, 0, z}, 1.1f);
    for (const float x : {-5.0f, 5.0f}) site.Put(Lamp::Lantern, {x, 0, 7});
}

void Market(Site& site, const Lot& lot) {
    site.Walkable(Extent(lot));
    for (const float z : {9.0f, 21.0f}) {
        // The jump from -5 to 5 keeps an aisle open: counters 3.2 wide leave 6.8 clear before the
        // random turn of up to 8 degrees.
        for (const float x : {-16.0f, -10.5f, -5.0f, 5.0f, 10.5f, 16.0f})
            Stall(site, At({x, 0, z}, site.rng.Range(-8.0f, 8.0f)));
        Bunting(site, {-22, 7.5f, z + 4}, {22, 7.5f, z - 4});
    }
    for (const float x : {-3.6f, 3.6f}) site.Mass(kBrick, {x, 0, 1.5f}, {0.7f, 5.6f, 0.7f});
    site.Within(At({0, 0, 1.2f}), [&] { Signboard(site, "MARKET", {0, 5.2f}, 1.05f, kWindows, Color::Hex(0x24483F)); });
    for (const float x : {-12.0f, 12.0f}) {
        site.Put(Lamp::Lantern, {x, 0, 15});
        site.Plant(Tree::Plane, {x, 0, 29});
        Crates(site, At({x * 0.6f, 0, 31}));
    }
}

}  // namespace Corvid::Content::City::Models
