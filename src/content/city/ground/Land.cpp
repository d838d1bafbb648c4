/*
 * Turns a block of land into ground, buildings and the greenery or freight between them, as its
 * district's row of kZoning says. ModelLand lays the ground, calls the row's build function for
 * each lot in that lot's frame, and then sweeps a grid over what is left. Venues' lots are
 * gathered only to be kept clear and are not built here. Districts with a low, even roofline also
 * get a single block-wide shape on site.remote.
 */
#include "content/city/Places.h"
#include "content/city/buildings/Buildings.h"
#include "content/city/ground/Ground.h"
#include "content/city/model/Fittings.h"
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

/// Somewhere in the cell about `at`.
Vec3 Near(Site& site, Vec3 at) {
    return at + Vec3{site.rng.Range(-4.0f, 4.0f), 0.0f, site.rng.Range(-4.0f, 4.0f)};
}

void Woodland(Site& site, Vec3 at) {
    constexpr Tree kTrees[] = {Tree::Plane, Tree::Plane, Tree::Plane, Tree::Pine, Tree::Pine, Tree::Maple};
    const Tree kind = site.rng.Pick(kTrees);
    const Vec3 spot = Near(site, at);
    Tuft(site, Near(site, at));
    // The chance depends on the place through Swell as well as on the roll, so trees are thicker
    // in some parts than in others. The misses become bushes.
    site.rng.Chance(0.25f + 0.6f * Swell(Plan(at), 60.0f)) ? site.Plant(kind, spot, site.rng.Range(1.0f, 1.6f))
                                                           : Bush(site, spot, 1.3f);
}

void Courtyard(Site& site, Vec3 at) {
    // A little smaller than the 12 m grid of FillGaps, so neighbouring lawns don't touch.
    site.Within(At(at), [&] { site.Patch(kGrass, RoundedRect({10.5f, 10.5f}, 0.0f)); });
    if (site.rng.Chance(0.3f)) site.Plant(Tree::Plane, at, 1.5f);
}

void PalmGarden(Site& site, Vec3 at) {
    site.Within(At(at), [&] {
        if (site.rng.Chance(0.15f)) {
            Lid(site.water.Paint(kShallows), RoundedRect({8.0f, 6.0f}, 0.0f), 0.14f);
            // Five points, the last equal to the first, close the kerb around the 8 by 6 m basin.
            // The return below ends this cell without its lawn.
            Fence(site, Fencing::Kerb, AtY(Outline{{-4, -3}, {4, -3}, {4, 3}, {-4, 3}, {-4, -3}}, 0.0f));
            return Parasol(site, {2.0f, 0, 4.5f});
        }
        site.Patch(kGrass, RoundedRect({10.5f, 10.5f}, 1.5f));
        const Vec3 spot = Near(site, kZero);
        site.rng.Chance(0.5f) ? site.Plant(Tree::Palm, spot, site.rng.Range(1.0f, 1.4f))
                              : Bush(site, spot, 1.1f, Color::Hex(0xE9799B));
    });
}

void Freight(Site& site, Vec3 at) {
    // One roll settles both: below 0.45 a stack, above 0.7 crates, and between them nothing, so a
    // cell can't hold both.
    const float yaw = site.rng.Range(-8.0f, 8.0f), roll = site.rng.Value();
    if (roll < 0.45f) ContainerStack(site, {at, Quat::Yaw(yaw), {1, 1, 0.5f}}, site.rng.Range(1, 3));
    if (roll > 0.7f) Crates(site, At(Near(site, at), yaw * 9.0f));
}

// Rows are looked up by the district's number. Fields left out at the end of a row are null or
// zero, which turns off the filling and the distant lump.
struct Zoning {
    void (*build)(Site&, const Lot&);  ///< Null where nobody may.
    Parcelling parcelling;
    Color ground;
    bool paved;
    AreaMask areas;
    void (*fill)(Site&, Vec3);  ///< For ground that is left over.
    float roofline = 0.0f;      ///< Metres, where the buildings are low and alike.
    Color roofs;
};

/// By district. The old town's courtyards are closed in, so nobody walks there.
constexpr Zoning kZoning[] = {
    {Tower, {27, 32}, Color::Hex(0xC6C8CE), true, kWalkArea},
    {TownHouse, {11, 13}, Color::Hex(0xDCCBB6), true, 0, Courtyard, 15.0f, Color::Hex(0xB97B62)},
    {Villa, {22, 27}, kGrass, false, kWalkArea, Woodland, 6.5f, Color::Hex(0x86A06C)},
    {Warehouse, {38, 33}, Color::Hex(0xAEB1B8), false, kWalkArea, Freight},
    {Hotel, {34, 28}, Color::Hex(0xE9DAC9), true, kWalkArea, PalmGarden},
    {nullptr, {}, kGrass, false, kWalkArea, Woodland},
};

void Lump(Site& site, const Block& block, const Zoning& zoning) {
    constexpr float kStride = 45.0f;
    Outline plan;
    for (const Path& front : block.fronts) {
        const int strides = CeilToInt(front.Length() / kStride);
        // Stops before the end of each front, because the next one starts there and the corner
        // would be doubled. A front of 100 m gives points at 0, 33.3 and 66.7 m.
        for (int i = 0; i < strides; ++i) plan.push_back(front.At(front.Length() * i / strides));
    }
    // The fronts go round the block the opposite way to the outline wanted here.
    std::ranges::reverse(plan);
    plan = Inset(plan, 2.0f);
    // A 15 m roofline makes 4 floors of 3.75 m, and 6.5 m makes 2 of 3.25 m. Dividing the roofline
    // by the rounded count keeps the top exact.
    const int floors = RoundToInt(zoning.roofline / 3.5f);
    Clad(site.remote.Paint(Lerp(kCream, kTerracotta, site.rng.Range(0.1f, 0.6f))), plan,
         {Cladding::House, kGroundLevel, floors, zoning.roofline / floors, 6.0f});
    Lid(site.remote.Paint(zoning.roofs), plan, kGroundLevel + zoning.roofline);
}

std::vector<Lot> VenueLots(const Block& block) {
    std::vector<Lot> lots;
    for (const Venue venue : VenuesOf(block)) lots.push_back(LotOf(venue));
    return lots;
}

void FillGaps(Site& site, const Block& block, const std::vector<Lot>& lots, void (*fill)(Site&, Vec3)) {
    // A point needs 5.4 m of room, half the grid's step less a little, and places of the game get
    // twice that.
    constexpr float kSpacing = 12.0f, kRoom = 5.4f;
    const Outline inner = Inset(block.plot, 3.4f);
    Bounds bounds;
    for (const Vec2 point : inner) bounds.Grow(Lift(point));
    for (float z = bounds.min.z + 2.2f; z < bounds.max.z; z += kSpacing) {
        for (float x = bounds.min.x + 2.2f; x < bounds.max.x; x += kSpacing) {
            const Vec2 at{x, z};
            const auto covers = [&](const Lot& lot) { return lot.Contains(at, kRoom); };
            const bool taken = std::ranges::any_of(lots, covers) || Places::Get().IsAnyWithin(Lift(at), 2.0f * kRoom);
            // The grid covers the bounding box, which is larger than a block that isn't a
            // rectangle, so points outside it have to be dropped.
            if (!taken && Contains(inner, at)) fill(site, Lift(at));
        }
    }
}

}  // namespace

std::vector<Lot> LotsOf(const Block& block) {
    const Zoning& zoning = kZoning[static_cast<int>(block.district)];
    // Venues' lots go in so that the parcelling can take account of them. Where nobody may build
    // the list is empty, which is what lets ModelLand call `build` without a check.
    return zoning.build ? Parcel(block, zoning.parcelling, VenueLots(block), block.ways.front().street)
                        : std::vector<Lot>();
}

void ModelLand(Site& site, const Block& block) {
    const Zoning& zoning = kZoning[static_cast<int>(block.district)];
    site.Ground(zoning.paved ? site.paving : site.earth, zoning.ground, AtY(block.plot, kGroundLevel), zoning.areas);
    // Starts with the venues and grows with each lot built, so the filling below keeps off both.
    std::vector<Lot> lots = VenueLots(block);
    for (const Lot& lot : LotsOf(block)) {
        // In this frame the builders can treat the lot's front as z = 0.
        site.Within(lot.frame, [&] { zoning.build(site, lot); });
        lots.push_back(lot);
    }
    if (zoning.fill) FillGaps(site, block, lots, zoning.fill);
    if (zoning.roofline > 0.0f) Lump(site, block, zoning);
}

}  // namespace Corvid::Content::City
