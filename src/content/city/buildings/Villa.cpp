/*
 * Lays out a detached house behind a front garden, with a garage if the lot is wide enough. Villa
 * divides the width and passes the results on as x positions. Cottage then joins a main block and
 * a forward wing, both made by Raise, which also makes the garage. Cottage works in a frame whose
 * z = 0 is the house front, while Garden uses the lot's frame, where z = 0 is the street side.
 */
#include "content/city/buildings/Buildings.h"
#include "content/city/model/Fittings.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr float kFloor = 3.0f;
constexpr float kDepth = 8.0f;
constexpr float kFrontGarden = 8.5f;
constexpr Vec2 kWindow{1.2f, 1.55f};

constexpr Color kBoards[] = {kCream,
                             kChalk,
                             Color::Hex(0xA9CBE0),
                             Color::Hex(0xF4DC94),
                             Color::Hex(0xB7CFA5),
                             Color::Hex(0xEFB7A2),
                             kTerracotta,
                             Color::Hex(0x7FB3B8)};
constexpr Color kShingles[] = {Color::Hex(0x66728C), Color::Hex(0xB5523A), Color::Hex(0x7B5F52), Color::Hex(0x4E6E6A),
                               Color::Hex(0xC9703F)};
constexpr Color kDoors[] = {kDanger, kTeal, Color::Hex(0x3F6C9E), kOchre};

// Callers leave the roof's base and size unset, because Raise works them out from the plan. A
// negative `near` brings the wing forward of the house front.
struct Wing {
    float left, right, near, far;
    int floors;
    Roof roof;
};

void Raise(Site& site, Wing wing) {
    const Outline plan = Footprint(wing.left, wing.right, wing.near, wing.far);
    // The extra 0.2 m lifts the eaves clear of the top floor: two floors give 6.2 m.
    const float eaves = wing.floors * kFloor + 0.2f;
    // The gable's colour also paints the walls, so the two can't differ.
    const Color boards = wing.roof.gable;
    // Corners 0 and 2 are diagonal, so their mean is the centre and their difference the size.
    wing.roof.base = Lift((plan[0] + plan[2]) * 0.5f, eaves);
    wing.roof.size = plan[2] - plan[0];
    site.Solid(wing.roof.base.Flat(), Lift(wing.roof.size, eaves));
    Walls(site.close.Paint(kConcrete), plan, 0.0f, 0.4f);
    Walls(site.close.Paint(boards.Shaded(1.05f)), plan, 0.4f, eaves, Atlas::Get().slats, kInfinity);
    site.Sketch(Reach::Distant, [&](MeshBuilder& m) {
        Clad(m.Paint(boards), plan, {Cladding::House, 0.0f, wing.floors, eaves / wing.floors, 3.4f, wing.floors * 5});
    });
    PitchedRoof(site, wing.roof);
}

void Porch(Site& site, float left, float right, Color roof) {
    constexpr float kOut = -2.2f;
    // The roof falls from 3.5 m at the wall to 2.8 m, and overhangs the posts by 0.3 m.
    site.close.Paint(roof).ExtrudeX({{0, 2.85f}, {kOut - 0.3f, 2.65f}, {kOut - 0.3f, 2.8f}, {0, 3.5f}}, left - 0.2f,
                                    right + 0.2f);
    site.Mark(kWood, Footprint(left, right, kOut, 0));
    for (const float x : {left + 0.1f, (left + right) * 0.5f, right - 0.1f}) {
        Walls(site.close.Paint(kChalk), Moved(RoundedRect({0.2f, 0.2f}, 0.0f), {x, kOut}), 0.0f, 2.7f);
    }
    // Only the right half is railed, because the front door opens onto the left half.
    Wall(site.lace.Paint(kChalk), {(left + right) * 0.5f, 0, kOut}, {right, 0, kOut}, 0.95f, Atlas::Get().railing,
         2.0f);
}

void Garage(Site& site, float x) {
    // The garage stands 1.5 m behind the house front, and the drive below has to reach just as
    // far.
    site.Within(At({x, 0, kFrontGarden + 1.5f}), [&] {
        Raise(site, {-2.1f,
                     2.1f,
                     0,
                     6.0f,
                     1,
                     {.rise = 1.3f, .color = kShingles[0], .gable = kCream, .ridgeAlongZ = true, .eaves = 0.3f}});
        Panel(site.close.Paint(site.rng.Pick(kBoards)), {0, 0}, {3.3f, 2.5f}, Atlas::Get().louvres);
        // Turned to look out of the right-hand wall, which is at x = 2.1.
        site.Within(At({2.1f, 0, 3.0f}, -90.0f), [&] { Window(site, {0, 1.2f}, {1.6f, 1.1f}, 2); });
    });
    site.Patch(kConcrete, Footprint(x - 1.8f, x + 1.8f, -0.3f, kFrontGarden + 1.5f));
}

void Garden(Site& site, const Lot& lot, float gate, float drive) {
    constexpr Tree kTrees[] = {Tree::Plane, Tree::Plane, Tree::Blossom, Tree::Cypress, Tree::Pine, Tree::Maple};
    constexpr Fencing kFences[] = {Fencing::Pickets, Fencing::Pickets, Fencing::Hedge};
    // Fences stand 0.6 m inside the lot, so `-left` is the line on the right.
    const float left = 0.6f - lot.width * 0.5f;
    const Fencing fence = site.rng.Pick(kFences);
    const float jamb = 0.5f * kGardenGate, post = gate + jamb + 0.4f;
    Fence(site, fence, {{gate - jamb, 0, 0.9f}, {left, 0, 0.9f}, {left, 0, 16.0f}});
    // Stops 2.1 m short of the drive's middle, which keeps the drive open.
    Fence(site, fence, {{gate + jamb, 0, 0.9f}, {drive - 2.1f, 0, 0.9f}});
    // The left side is fenced on every lot, the right only where the lot is open there.
    if (lot.openRight) Fence(site, fence, {{-left, 0, 0.9f}, {-left, 0, lot.depth - 1.0f}});
    site.Patch(kPaving, Footprint(gate - 0.7f, gate + 0.7f, -0.3f, kFrontGarden));
    site.close.Paint(kWood).Box({post, 0.55f, 0.3f}, {0.1f, 1.1f, 0.1f});
    site.close.Paint(site.rng.Pick(kDoors)).Box({post, 1.2f, 0.3f}, {0.26f, 0.26f, 0.5f});
    if (site.rng.Chance(0.55f)) site.Plant(site.rng.Pick(kTrees), {left + 2.5f, 0, 3.2f}, 0.85f);
    if (site.rng.Chance(0.75f)) site.Plant(site.rng.Pick(kTrees), {left + 4.0f, 0, lot.depth - 5.0f}, 1.25f);
    for (int i = 0; i < 4; ++i) Tuft(site, {site.rng.Range(left + 1.0f, gate - 1.5f), 0, site.rng.Range(1.8f, 5.0f)});
    // What follows is for gardens with a pool only, so anything meant for all gardens goes above
    // this line. The house ends at 8.5 + 8 = 16.5 m, and the pool's surround starts 3 m behind it.
    if (!site.rng.Chance(0.3f)) return;
    site.Patch(kChalk, Footprint(-1.0f, 6.0f, 19.5f, 24.0f));
    site.Mark(kShallows, Footprint(-0.4f, 5.4f, 20.1f, 23.4f));
}

}  // namespace

void Cottage(Site& site, float width, int floors) {
    Rng& rng = site.rng;
    // The wing runs from 0.3 - half to 4.6 - half, so it is 4.3 m wide however wide the house is.
    const float half = width * 0.5f, wingEdge = 4.6f - half;
    Roof roof{
        .rise = 2.9f, .color = rng.Pick(kShingles), .gable = rng.Pick(kBoards), .hip = rng.Chance(0.4f) ? 3.8f : 0.0f};
    Raise(site, {-half, half, 0, kDepth, floors, roof});
    // The bound of floors + 1 lets the wing be as tall as the main block, as long as Range leaves
    // its upper end out.
    const int wingFloors = rng.Range(1, floors + 1), style = rng.Range(0, 4);
    Raise(site, {0.3f - half,
                 wingEdge,
                 -2.4f,
                 3.5f,
                 wingFloors,
                 {.rise = 2.0f, .color = roof.color, .gable = roof.gable, .ridgeAlongZ = true}});
    const Color paint = rng.Pick(kDoors);
    EachWall(site, Footprint(-half, half, 0, kDepth), [&](float length, int side) {
        for (int floor = 0; floor < floors; ++floor) {
            // Windows step from the right end towards the left. On the front they stop short of
            // the wing, and on the ground floor sooner still, to clear the door. A 12 m front has
            // its wing edge at -1.4, which gives one window below, at 4.2, and two above, at 4.2
            // and 1.4.
            for (float x = length * 0.5f - 1.8f;
                 x > (side == 0 ? wingEdge + (floor == 0 ? 3.0f : 0.9f) : 1.0f - length * 0.5f);
                 x -= side == 0 ? 2.8f : 4.0f) {
                Window(site, {x, 1.05f + floor * kFloor}, kWindow, style);
                if (side == 0) Shutters(site, {x, 1.05f + floor * kFloor}, kWindow, paint.Shaded(0.8f));
            }
        }
    });
    // Centred on the wing's front. The -2.4 must match the `near` given to Raise above, or the
    // windows leave the wall.
    site.Within(At({(0.3f - half + wingEdge) * 0.5f, 0, -2.4f}), [&] {
        for (int floor = 0; floor < wingFloors; ++floor) Window(site, {0, 1.0f + floor * kFloor}, {2.0f, 1.6f}, 2);
        for (const float x : {-1.3f, 0.0f, 1.3f})
            Bush(site, {x, 0, -0.8f}, 0.65f, x == 0.0f ? Color::Hex(0xE9799B) : kLeaf);
    });
    Door(site, wingEdge + 1.2f, paint);
    Porch(site, wingEdge + 0.2f, half, roof.color);
    site.Pool({wingEdge + 1.2f, 0, -1.5f}, 3.5f, 0.7f);
    // Centred 1.8 m above the eaves and 3.6 m tall, so it starts exactly at eaves height and ends
    // 0.7 m above the main ridge.
    site.close.Paint(kBrick).Box({half - 2.2f, floors * kFloor + 2.0f, kDepth * 0.65f}, {0.9f, 3.6f, 0.9f});
}

void Villa(Site& site, const Lot& lot) {
    const bool garage = lot.width > 19.0f;
    // A garage takes 9 m off the lot instead of 4 and pushes the house 2.6 m left. A 24 m lot
    // gives a 13 m house ending at 3.9, and a garage from 4.6 to 8.8.
    const float width = Clamp(lot.width - (garage ? 9.0f : 4.0f), 8.5f, 13.0f), x = garage ? -2.6f : 0.0f;
    // Without a garage this is no drive but a value that makes the front fence end at half the lot
    // less 0.6 m, just where the right-hand fence runs.
    const float drive = garage ? x + width * 0.5f + 2.8f : lot.width * 0.5f + 1.5f;
    site.Within(At({x, 0, kFrontGarden}), [&] { Cottage(site, width, site.rng.Chance(0.65f) ? 2 : 1); });
    if (garage) Garage(site, drive);
    // The gate has the same x as the front door, which Cottage puts at wingEdge + 1.2 = 5.8 - half
    // in its own frame. Change either and the path misses the door.
    Garden(site, lot, x + 5.8f - width * 0.5f, drive);
}

}  // namespace Corvid::Content::City
