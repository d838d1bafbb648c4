/*
 * Builds downtown towers as a podium with one or more tiers stacked on it and a cap on top. Tower
 * picks a style, a wall colour and a floor count, with tall styles likelier near the centre of
 * downtown. It then describes one tier at a time, hands it to Raise for walls, roof and relief,
 * and starts the next at the height reached. The last tier is passed to AddCap, so it must still
 * hold the size and storeys that were built.
 */
#include "content/city/buildings/Buildings.h"
#include "content/city/model/Fittings.h"
#include "content/city/model/Signs.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr float kFloor = 3.6f;
constexpr Vec2 kHeart{110, 20};  ///< Where the towers are tallest.
constexpr Color kRoofing = Color::Hex(0x8A8F9B);

enum class Relief { Piers, Slabs, Frame };
enum class Cap { Spire, Wedge, Halo, Flat };

struct Style {
    Cladding cladding;
    std::array<Color, 3> walls;
    Color trim;
    float gloss;
    float corner;  ///< Metres that are cut off each corner.
    int cornerSteps;
    Relief relief;
    Cap cap;
};

constexpr Style kTall[] = {
    {Cladding::Curtain,
     {kGlass, Color::Hex(0x5FB0B5), Color::Hex(0x6D95D1)},
     kChalk,
     0.7f,
     3.0f,
     1,
     Relief::Frame,
     Cap::Wedge},
    {Cladding::Curtain,
     {Color::Hex(0x4F7FB8), Color::Hex(0x8FCBD9), Color::Hex(0xD9B380)},
     kSteel,
     0.7f,
     7.0f,
     3,
     Relief::Slabs,
     Cap::Halo},
    {Cladding::Office,
     {kCream, Color::Hex(0xE5B98F), Color::Hex(0xD9D2C4)},
     kCream,
     0.0f,
     0.0f,
     1,
     Relief::Piers,
     Cap::Spire},
    {Cladding::Office, {kTerracotta, kSlate, kBrick}, kCream, 0.0f, 2.5f, 1, Relief::Piers, Cap::Flat},
    {Cladding::Ribbon,
     {kChalk, Color::Hex(0xC9D6E3), Color::Hex(0xF0D9B0)},
     kChalk,
     0.15f,
     3.5f,
     2,
     Relief::Frame,
     Cap::Flat},
};
constexpr Style kLow[] = {
    {Cladding::Office, {kBrick, kTerracotta, kOchre}, kCream, 0.0f, 0.0f, 1, Relief::Piers, Cap::Flat},
    {Cladding::Balcony,
     {Color::Hex(0xBFD4AB), Color::Hex(0xEDB9A0), Color::Hex(0x9CD0D4)},
     kChalk,
     0.0f,
     0.0f,
     1,
     Relief::Slabs,
     Cap::Flat},
    {Cladding::Ribbon, {kCream, kSlate, kTerracotta}, kChalk, 0.1f, 3.0f, 2, Relief::Frame, Cap::Flat},
};

// One block of the stack. Tower reuses a single Tier, so plan and storeys must be set anew before
// each call to Raise.
struct Tier {
    Outline plan;
    Vec2 centre, size;
    Storeys storeys;
};

void AddRelief(Site& site, const Style& style, const Tier& tier, Color wall) {
    const Storeys& storeys = tier.storeys;
    const float height = storeys.count * kFloor;
    if (style.relief == Relief::Slabs) {
        const bool flats = style.cladding == Cladding::Balcony;
        // Flats get a slab at each floor above the first, other buildings at every third: nine
        // floors have them at 3 and 6.
        for (int floor = flats ? 1 : 3; floor < storeys.count; floor += flats ? 1 : 3) {
            Band(site.close.Paint(style.trim), tier.plan, storeys.bottom + floor * kFloor - 0.2f, flats ? 1.0f : 0.6f,
                 flats ? 0.7f : 0.35f);
        }
        return;
    }
    EachWall(site, tier.plan, [&](float width, int) {
        // Skips the short walls of cut corners. With bays of 3 metres it also keeps `bays` at 2 or
        // more, so the step below cannot be zero and the loop ends.
        if (width < 6.0f) return;
        // Piers stand at every second bay when the count is even and at each bay when it is odd,
        // so that one always lands on the far end. A frame steps over all bays at once and marks
        // just the two ends.
        const int bays = RoundToInt(width / storeys.bay),
                  step = style.relief == Relief::Piers ? (bays % 2 ? 1 : 2) : bays;
        site.close.Paint(style.relief == Relief::Piers ? Lerp(wall, style.trim, 0.35f) : style.trim);
        for (int bay = 0; bay <= bays; bay += step) {
            // Half a pier's width is kept from each end, so on a wall of 24 the outer piers stand
            // at -11.6 and 11.6.
            const float x = Clamp(width * bay / bays, 0.4f, width - 0.4f) - width * 0.5f;
            Ledge(site.close, {x, storeys.bottom}, {0.8f, height + 1.3f, 0.45f});
        }
    });
}

void Beacon(Site& site, Vec3 foot, float height) {
    site.Draw(Reach::Distant, [&](MeshBuilder& m) { m.Paint(kSteel).Cone(foot, foot + kUp * height, 0.5f, 0.08f, 4); });
    site.lit.Paint(kDanger, 0.0f, 1.0f).Sphere(foot + kUp * height, kOne * 0.4f, 4, 2);
}

void AddCap(Site& site, const Style& style, const Tier& tier, Color wall) {
    const float roof = tier.storeys.Top(), span = std::min(tier.size.x, tier.size.y);
    const Vec3 middle = Lift(tier.centre, roof);
    if (style.cap == Cap::Flat) {
        RoofClutter(site, middle, tier.size);
        // The chance is drawn only for roofs below 34, so taller towers leave the generator where
        // it was.
        if (roof < 34.0f && site.rng.Chance(0.6f))
            Billboard(site, At(middle - kForward * (tier.size.y * 0.5f - 1.5f)), 13.0f, 2.2f);
        return;
    }
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        if (style.cap == Cap::Spire) {
            Clad(m.Paint(wall), Moved(RoundedRect(Vec2{span, span} * 0.6f, 0.0f), tier.centre),
                 {style.cladding, roof, 1, kFloor});
            // The pointed roof starts one storey up, on top of the small block, and is slightly
            // wider than it to form eaves.
            m.Paint(Color::Hex(0x5FAE9C), 0.3f)
                .TaperedBox(middle + kUp * kFloor, Vec2{span, span} * 0.66f, {1.0f, 1.0f}, span * 0.45f);
        } else if (style.cap == Cap::Wedge) {
            std::vector<Vec3> rim = AtY(Inset(tier.plan, 0.5f), roof);
            // Taken while the rim is still level; the loop after it raises the points, so the two
            // lines cannot be swapped.
            const Ring foot{rim};
            // Slopes the top from left to right. On a tier 20 wide the inset rim reaches 9.5 to
            // each side, so it rises by 1.2 at one end and 8.8 at the other.
            for (Vec3& point : rim) point.y += 5.0f + (point.x - middle.x) * 8.0f / tier.size.x;
            m.Paint(wall.Shaded(0.85f), style.gloss).Loft({foot, {rim, Brush{style.trim}}}, {.capStart = false});
        } else {
            m.Paint(style.trim)
                .Lathe(middle, {{span * 0.25f, 0}, {span * 0.25f, 2.5f}, {span * 0.48f, 4.2f}, {span * 0.1f, 5.6f}}, 10,
                       Shading::Flat);
        }
    });
    site.Solid(middle, {span * 0.6f, 5.0f, span * 0.6f});
    if (style.cap != Cap::Wedge)
        Beacon(site, middle + kUp * (style.cap == Cap::Spire ? span * 0.45f + 3.0f : 5.0f), 8.0f);
}

void Raise(Site& site, const Style& style, const Tier& tier, Color wall) {
    const float top = tier.storeys.Top();
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        // Marks where this tier's geometry begins, so that Darken leaves alone what the builder
        // already holds.
        const std::size_t mark = m.Mark();
        Clad(m.Paint(wall.Shaded(1.06f), style.gloss), tier.plan, tier.storeys);
        // The range is measured from the ground and not from the tier, so the shading carries on
        // smoothly from one tier to the next. Glossy walls darken more.
        m.Darken(kGroundLevel, kGroundLevel + 60.0f, style.gloss > 0.5f ? 0.62f : 0.88f, mark);
    });
    site.Draw(Reach::Middle, [&](MeshBuilder& m) {
        Walls(m.Paint(style.trim), Inset(tier.plan, -0.1f), top - 0.4f, top + 0.05f, 1.0f);
    });
    // Uses the same roofing colour as the parapet call, so the roof does not change tone between
    // the two.
    site.Sketch(Reach::Distant, [&](MeshBuilder& m) { Lid(m.Paint(kRoofing), tier.plan, top); });
    Parapet(site.close, tier.plan, top, style.trim, kRoofing);
    site.Solid(Lift(tier.centre, tier.storeys.bottom), {tier.size.x, top - tier.storeys.bottom, tier.size.y});
    AddRelief(site, style, tier, wall);
}

}  // namespace

void Podium(Site& site, const Outline& plan, Color stone) {
    // Expects a rectangle whose first and third points are opposite corners, the first having the
    // lower x and z. Side 0 is its front and side 2 its back, unlike the numbering in a
    // RoundedRect.
    const Vec2 size = plan[2] - plan[0];
    site.Solid(Lift((plan[0] + plan[2]) * 0.5f, 0.0f), {size.x, kPodiumHeight, size.y});
    Walls(site.close.Paint(stone), plan, 0.0f, kPodiumHeight, Atlas::Get().ashlar, 7.0f);
    Band(site.close.Paint(kChalk), plan, kPodiumHeight - 0.6f, 0.62f, 0.35f);
    site.Sketch(Reach::Distant, [&](MeshBuilder& m) {
        Clad(m.Paint(stone), plan, {Cladding::Balcony, 0.0f, 1, kPodiumHeight, 5.0f});
        Lid(m.Paint(kChalk), plan, kPodiumHeight);
    });
    EachWall(site, plan, [&](float width, int side) {
        // The back stays blank. A wall of 30 gets 4 units of 7.5, while one too short for a single
        // unit gets none, and the division below is never reached.
        const int units = side == 2 ? 0 : RoundToInt(width / 8.5f);
        for (int i = 0; i < units; ++i) {
            const float span = width / units, x = (i + 0.5f) * span - width * 0.5f;
            // Falls in the middle for an odd number of units and just past it for an even one:
            // with 4 units it is the third, at x = 3.75 on a wall of 30.
            const bool entrance = side == 0 && i == units / 2;
            if (!entrance && site.rng.Chance(side == 0 ? 0.85f : 0.4f)) {
                Shopfront(site, x, span - 1.2f);
                continue;
            }
            Wall(site.close.Paint(kWhite, 0.4f, 1.0f), {x - span * 0.42f, 0, -kProud}, {x + span * 0.42f, 0, -kProud},
                 4.0f, Atlas::Get().lobby, 3.6f);
            if (entrance) Ledge(site.close.Paint(kIron), {x, 3.4f}, {span * 0.7f, 0.35f, 2.2f});
        }
    });
}

void Tower(Site& site, const Lot& lot) {
    Rng& rng = site.rng;
    // Runs from 0 at a distance of 330 to 1 at 50. At 190 it is 0.5, which gives a 45 percent
    // chance of a tall style.
    const float central = InverseLerp(330.0f, 50.0f, Distance(Plan(lot.frame.position), kHeart));
    const bool tall = rng.Chance(0.2f + 0.5f * central);
    const Style& style = tall ? lot.InTurn(kTall) : lot.InTurn(kLow);
    const Color wall = rng.Pick(style.walls);
    int floors = tall ? RoundToInt(Lerp(9.0f, 17.0f, central * rng.Range(0.45f, 1.15f))) : rng.Range(3, 8);
    const float half = lot.width * 0.5f - 0.6f;
    Podium(site, Footprint(-half, half, 0.3f, lot.depth - 1.0f),
           style.cladding == Cladding::Curtain ? kConcrete : Lerp(wall, kConcrete, 0.5f));

    const float inset = tall ? 2.4f : 0.6f;
    // The podium runs from 0.3 to `depth` - 1.0, so its middle is at `depth` / 2 - 0.35 and its
    // depth is `depth` - 1.3. The tiers share that middle and are drawn in from its edges.
    Tier tier{.centre = {0, lot.depth * 0.5f - 0.35f},
              .size = {half * 2.0f - inset, lot.depth - 1.3f - inset * (tall ? 2.5f : 1.0f)}};
    float bottom = kPodiumHeight;
    for (int left = tall ? (style.cap == Cap::Spire ? 3 : rng.Range(1, 3)) : 1; left > 0; --left) {
        // Each lower tier takes about 0.6 of the floors still left and the top one takes the rest,
        // so 13 floors in three tiers become 8, 3 and 2.
        const int count = left == 1 ? floors : RoundToInt(floors * 0.6f);
        tier.plan =
            Moved(RoundedRect(tier.size, std::min(style.corner, tier.size.x * 0.35f), style.cornerSteps), tier.centre);
        tier.storeys = {style.cladding, bottom, count, kFloor, 3.0f, rng.Range(0, 50)};
        Raise(site, style, tier, wall);
        bottom = tier.storeys.Top();
        floors -= count;
        // Shrinks only when another tier follows, because AddCap reads the size of the one built
        // last.
        if (left > 1) tier.size -= {4.0f, 5.0f};
    }
    AddCap(site, style, tier, wall);
}

}  // namespace Corvid::Content::City
