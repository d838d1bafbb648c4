/*
 * Fills an industrial lot with either a netted yard of containers or, more often, a shed. Shed
 * makes one plan and hands it to the walls, the roof and the loading fronts, so they share their
 * corners. The two roof functions have the same signature, so that one expression can choose
 * between them and call the result. Doors and the firm's name go on the front wall only.
 */
#include "content/city/buildings/Buildings.h"
#include "content/city/model/Fittings.h"
#include "content/city/model/Signs.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr float kApron = 5.5f;
constexpr float kPlinth = 2.4f;
constexpr Color kSheeting[] = {kTeal, Color::Hex(0x6F8FB8), Color::Hex(0xC9674B), Color::Hex(0xD9D2C0), kOchre, kSage};
constexpr std::string_view kFirms[] = {"ROOK FREIGHT", "COLD STORE", "JACKDAW LTD", "ROPE WORKS", "FISH MARKET",
                                       "DEPOT 7",      "TIMBER",     "BOATYARD",    "TEA IMPORTS"};

void SawtoothRoof(Site& site, const Outline& plan, float eaves, Color wall) {
    const Vec2 size = plan[2] - plan[0];
    // Teeth are near 8 m wide and stretched to fill the roof: 26 m makes three of 8.67 m.
    const int teeth = RoundToInt(size.x / 8.0f);
    for (int i = 0; i < teeth; ++i) {
        const float left = plan[0].x + size.x * i / teeth, right = left + size.x / teeth;
        // A right triangle with its upright on the right. Edge 1 is that upright, and it alone is
        // glazed below.
        const Outline tooth{{left, eaves}, {right, eaves}, {right, eaves + 3.0f}};
        site.Draw(Reach::Distant, [&](MeshBuilder& m) {
            m.Paint(wall).Loft({{AtZ(tooth, plan[0].y)}, {AtZ(tooth, plan[2].y)}},
                               {.paint = [](int, int side, Brush& brush) {
                                   brush = side == 1 ? Brush{kGlass, 0.5f, 0.6f} : Brush{kSlate};
                               }});
        });
    }
}

void BarrelRoof(Site& site, const Outline& plan, float eaves, Color wall) {
    // Half an ellipse in six segments, from the right eaves over to the left. The right corner's x
    // serves as the radius, so the plan must be centred on x = 0. With 13 m, point 2 is at x = 6.5
    // and 3.64 m above the eaves.
    Outline arc;
    for (int i = 0; i <= 6; ++i)
        arc.push_back({plan[1].x * std::cos(kPi * i / 6), eaves + 4.2f * std::sin(kPi * i / 6)});
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        m.Paint(wall).Loft({{AtZ(arc, plan[0].y)}, {AtZ(arc, plan[2].y)}}, {.paint = [](int, int, Brush& brush) {
                               brush = {kSteel.Shaded(1.15f), 0.0f, 0.2f};
                           }});
    });
}

void LoadingFront(Site& site, float width, float eaves, std::string_view firm) {
    // An empty name marks a side or back wall, which gets piers and high windows but no doors or
    // sign.
    const bool main = !firm.empty();
    const int bays = RoundToInt(width / 8.0f);
    const Color door = site.rng.Pick(kSheeting);
    for (int i = 0; i < bays; ++i) {
        const float x = (i + 0.5f) * width / bays - width * 0.5f;
        Ledge(site.close.Paint(kConcrete), {x - width * 0.5f / bays + 0.3f, 0}, {0.6f, eaves, 0.3f});
        // On the front every third bay has a window instead of a door: of three bays, the last.
        if (!main || i % 3 == 2) {
            Panel(site.close.Paint(kWhite, 0.3f, i % 2 * 0.8f), {x, eaves - 4.2f}, {4.4f, 2.2f}, Atlas::Get().lobby);
            continue;
        }
        Ledge(site.close.Paint(kAccent), {x, 0}, {5.0f, 4.6f, 0.12f});
        // Set forward by the depth of the frame behind it plus kProud, or the frame would hide the
        // door.
        Panel(site.close.Paint(door.Shaded(1.1f)), {x, 0}, {4.4f, 4.3f}, Atlas::Get().louvres, 0.12f + kProud);
        Ledge(site.close.Paint(kIron), {x, 4.8f}, {5.6f, 0.18f, 1.6f});
        site.Pool({x, 0, -2.0f}, 4.5f, 0.7f);
    }
    if (main) Signboard(site, firm, {0, eaves - 1.0f}, 1.15f, kChalk, kNight);
}

void ContainerYard(Site& site, const Lot& lot) {
    Enclose(site, Fencing::Netting, {lot.width - 1.0f, lot.depth}, 9.0f);
    for (float x = 3.5f - lot.width * 0.5f; x < lot.width * 0.5f - 3.0f; x += 2.9f) {
        for (const float z : {10.0f, 24.0f}) {
            // The middle 8 m stays clear behind the gate. No roll is made for the stacks left out
            // there.
            if (std::abs(x) > 4.0f && site.rng.Chance(0.8f)) ContainerStack(site, At({x, 0, z}), site.rng.Range(1, 4));
        }
    }
}

}  // namespace

void Shed(Site& site, const Lot& lot) {
    // Leaves 3 m free on either side of the shed.
    const float half = lot.width * 0.5f - 3.0f, eaves = site.rng.Range(7.5f, 10.5f);
    const Outline plan = Footprint(-half, half, kApron, lot.depth - 3.0f);
    // Brick decides more than colour: such a shed always has the sawtooth roof and may get a
    // chimney, while the others have that roof three times in ten.
    const bool brick = site.rng.Chance(0.35f);
    const Color wall = brick ? kBrick.Shaded(1.12f) : lot.InTurn(kSheeting);
    // The solid goes 1.5 m above the eaves to stand for the roof, which is 3 m high as a sawtooth
    // and 4.2 m as a barrel.
    site.Solid({0, 0, (plan[0].y + plan[2].y) * 0.5f}, Lift(plan[2] - plan[0], eaves + 1.5f));
    Walls(site.close.Paint(kConcrete.Shaded(0.9f)), plan, 0.0f, kPlinth, 0.75f);
    Walls(site.close.Paint(wall), plan, kPlinth, eaves, brick ? Atlas::Get().bricks : Atlas::Get().ribs, 6.0f);
    Band(site.close.Paint(kChalk), plan, eaves - 0.3f, 0.32f, 0.34f);
    site.Sketch(Reach::Distant, [&](MeshBuilder& m) {
        Clad(m.Paint(wall), plan, {Cladding::House, 0.0f, 1, eaves, 8.0f});
    });
    (brick || site.rng.Chance(0.3f) ? SawtoothRoof : BarrelRoof)(site, plan, eaves, wall.Shaded(0.92f));
    EachWall(site, plan,
             [&](float width, int side) { LoadingFront(site, width, eaves, side == 0 ? lot.InTurn(kFirms) : ""); });
    // Crates and barrel stand on the apron, in front of the wall at 5.5 m.
    Crates(site, At({half - 2.0f, 0, 3.6f}, site.rng.Range(-20.0f, 20.0f)));
    site.Put(Breakable::Barrel, {1.0f - half, 0, 3.5f});
    // Only brick sheds on odd lots go on to the chimney.
    if (!brick || lot.number % 2 == 0) return;
    const Vec3 stack{half - 3.0f, eaves, lot.depth - 7.0f};
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        // Pairs of radius and height: it narrows from 1.5 m to 0.9 m at 19 m up, then flares at
        // the rim. Six flat sides make it a hexagon.
        m.Paint(kBrick).Lathe(stack, {{1.5f, 0}, {0.9f, 19}, {1.2f, 19.4f}, {1.0f, 20.5f}}, 6, Shading::Flat);
    });
}

void Warehouse(Site& site, const Lot& lot) {
    site.rng.Chance(0.22f) ? ContainerYard(site, lot) : Shed(site, lot);
}

}  // namespace Corvid::Content::City
