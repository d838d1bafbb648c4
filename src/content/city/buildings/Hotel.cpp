/*
 * Builds a beach hotel: a square-cornered lobby floor, balcony floors with shaped corners above
 * it, a penthouse on the roof, and a name slab and forecourt at the front. Hotel settles the
 * colours, plans and floor count first, and the helpers then work from those same outlines and the
 * same roof height. The building stands back from the front of the lot, and the parts at the
 * entrance are modelled in a frame moved to its front wall.
 */
#include "content/city/buildings/Buildings.h"
#include "content/city/model/Fittings.h"
#include "content/city/model/Signs.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr float kLobby = 4.4f;
constexpr float kFloor = 3.2f;
constexpr float kTerrace = 6.0f;

constexpr struct {
    Color wall, accent;
} kSchemes[] = {
    {Color::Hex(0xF7C5C0), Color::Hex(0x35B5B0)}, {Color::Hex(0xB9E5D8), Color::Hex(0xF2718B)},
    {Color::Hex(0xFBE7A8), Color::Hex(0x4A9BE0)}, {kChalk, Color::Hex(0xF58B4C)},
    {Color::Hex(0xBFD8F2), Color::Hex(0xF5B83D)}, {Color::Hex(0xF9CFA3), Color::Hex(0x9B6BD0)},
};
constexpr std::string_view kNames[] = {"CORAL", "AZURE", "PALMS", "LAGOON", "SOLANA", "BREEZE",
                                       "PEARL", "DUNES", "TIDES", "MARLIN", "COVE",   "HERON"};

/// The upright slab over the entrance, with the hotel's name down it.
void Fin(Site& site, std::string_view name, float top, Color accent) {
    constexpr float kOut = 1.7f;

    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        // The slab stands 1.7 in front of the wall and runs 2.0 back into the building, so no gap
        // shows behind it.
        m.Paint(accent).ExtrudeZ(
            {{-1.7f, kLobby}, {1.7f, kLobby}, {1.7f, top + 2.0f}, {0, top + 4.5f}, {-1.7f, top + 2.0f}}, -kOut, 2.0f);
    });
    // Long names on low hotels close up to fit. Six letters between 4.4 and a roof at 10.8 get a
    // step of about 1.07, and each is drawn at 0.7 of that to leave space between them.
    const float step = std::min(2.4f, (top - kLobby) / name.size());
    site.lit.Paint(kWhite, 0.0f, 1.0f);
    for (std::size_t i = 0; i < name.size(); ++i)
        Letters(site.lit, name.substr(i, 1), {0, top + 0.6f - i * step, -kOut - kProud}, step * 0.7f);
    site.lit.Paint(Lerp(accent, kWhite, 0.3f), 0.0f, 1.0f).Mirrored([&] {
        // Reaches 0.1 further out than the slab, so the glowing strips stand clear of its face.
        Ledge(site.lit, {1.6f, kLobby}, {0.25f, top + 2.0f - kLobby, kOut + 0.1f});
    });
}

void Forecourt(Site& site, float half, Color accent) {
    Ledge(site.close.Paint(kChalk), {0, 3.3f}, {7.0f, 0.45f, 4.2f});
    Ledge(site.lit.Paint(accent, 0.0f, 1.0f), {0, 3.45f}, {7.1f, 0.15f, 4.25f});
    Panel(site.close.Paint(kWhite, 0.4f, 1.0f), {0, 0}, {4.6f, 3.3f}, Atlas::Get().lobby);
    site.Pool({0, 0, -3.0f}, 6.0f);
    // A narrow front has no room for shops beside the canopy, so it gets windows. With `half` at 9
    // they stand at 4.4 and 7.2 on each side.
    if (half < 10.0f) {
        for (const float side : {-1.0f, 1.0f}) {
            for (float x = 4.4f; x < half - 1.2f; x += 2.8f) Window(site, {side * x, 1.1f}, {2.0f, 2.2f}, 2);
            PottedBush(site, {side * 3.0f, 0, -0.6f});
        }
        return;
    }
    // Centre and width together make each shop run from 3.7 to `half` - 2.3, just clear of the
    // canopy, which ends at 3.5.
    Shopfront(site, (half + 3.0f) * -0.5f + 0.8f, half - 6.0f);
    Shopfront(site, (half + 3.0f) * 0.5f - 0.8f, half - 6.0f);
    for (float x = 6.0f; x < half - 1.0f; x += 4.2f) CafeTable(site, {x, 0, -3.8f});
    FlowerBed(site, {-7.0f, 0, -4.5f}, {4.5f, 1.3f});
    site.Plant(Tree::Palm, {-half, 0, -3.5f}, 1.15f);
}

void RoofTerrace(Site& site, const Outline& plan, Vec2 centre, float width, float top, Color wall) {
    site.Draw(Reach::Middle, [&](MeshBuilder& m) { Band(m.Paint(kChalk), plan, top, 0.4f, 1.2f); });
    site.Draw(Reach::Distant, [&](MeshBuilder& m) { Lid(m.Paint(Lerp(wall, kSteel, 0.45f)), plan, top + 0.55f); });
    const Outline penthouse = Moved(RoundedRect({width * 0.5f, 8.0f}, 0.0f), centre);
    site.Draw(Reach::Middle, [&](MeshBuilder& m) {
        // One storey of 3.0 from `top` + 0.4 ends at `top` + 3.4, where the band below begins;
        // change these together.
        Clad(m.Paint(wall), penthouse, {Cladding::Ribbon, top + 0.4f, 1, 3.0f});
        Band(m.Paint(Lerp(wall, kChalk, 0.4f)), penthouse, top + 3.4f, 0.3f, 0.8f);
    });
}

}  // namespace

void Hotel(Site& site, const Lot& lot) {
    const Color wall = lot.InTurn(kSchemes).wall, accent = lot.InTurn(kSchemes).accent;
    const Vec2 size{lot.width - 6.0f, 16.0f}, centre{0, kTerrace + size.y * 0.5f};
    constexpr int kFront = 2;  // Of a RoundedRect, which starts at its far right corner.
    // `base` keeps square corners for the lobby, while `plan` shapes the floors above.
    const Outline base = Moved(RoundedRect(size, 0.0f), centre),
                  plan = Moved(RoundedRect(size, 3.0f, site.rng.Range(1, 4)), centre);
    const Storeys storeys{Cladding::Balcony,    kLobby, site.rng.Range(2, site.rng.Chance(0.4f) ? 11 : 6), kFloor, 3.4f,
                          site.rng.Range(0, 50)};
    const float top = storeys.Top();
    site.Solid(Lift(centre, 0.0f), Lift(size, top));
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        Walls(m.Paint(wall), base, 0.0f, kLobby, 0.8f);
        // Covers the corners of the lobby that the shaped floors above leave open.
        Lid(m.Paint(kChalk), base, kLobby);
        Clad(m.Paint(wall), plan, storeys);
    });
    const bool striped = site.rng.Chance(0.5f);
    for (int floor = 0; floor < storeys.count; ++floor) {
        // When striped, odd floors take the softened accent and even floors stay chalk.
        Band(site.close.Paint(striped && floor % 2 ? Lerp(accent, kChalk, 0.45f) : kChalk), plan,
             kLobby + floor * kFloor - 0.25f, 1.05f, 0.9f);
    }
    RoofTerrace(site, plan, centre, size.x, top, wall);
    // Inside this frame the front wall is at z = 0 and the forecourt lies at negative z.
    site.Within(At({0, 0, kTerrace}), [&] {
        Fin(site, lot.InTurn(kNames), top, accent);
        Forecourt(site, size.x * 0.5f, accent);
    });
    // Goes round `base` because the cut corners of `plan` could add walls and shift the side
    // numbers. The front is left out, as Forecourt furnishes it.
    EachWall(site, base, [&](float width, int side) {
        if (side == kFront) return;
        // A wall 16 wide gets windows at -5.5, -1.8, 1.9 and 5.6.
        for (float x = 2.5f - width * 0.5f; x < width * 0.5f - 2.0f; x += 3.7f)
            Window(site, {x, 1.1f}, {2.2f, 2.2f}, 2);
    });
}

}  // namespace Corvid::Content::City
