/*
 * Models the land of one block: its ground, its buildings and whatever grows or lies in between.
 * ModelLand lays the ground, runs the district's builder in the frame of each lot from LotsOf,
 * then hands the gaps to FillGaps. The district's number is the index into kZoning, so its rows
 * must keep the order of that enum. Venue lots are kept free but not built on here.
 */
#include "content/city/Places.h"
#include "content/city/buildings/Buildings.h"
#include "content/city/model/Fittings.h"
#include "content/city/model/Ground.h"
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

// Repeats in the list are weights: three planes and two pines to one maple. Sizes above 1.2 also
// make Plant draw the tree in the distant take.
void Woodland(Site& site, Vec3 at) {
    constexpr Tree kTrees[] = {Tree::Plane, Tree::Plane, Tree::Plane, Tree::Pine, Tree::Pine, Tree::Maple};
    const Tree kind = site.rng.Pick(kTrees);
    if (site.rng.Chance(0.25f + 0.5f * Swell(Plan(at), 60.0f))) site.Plant(kind, at, site.rng.Range(1.0f, 1.6f));
}

void PalmGarden(Site& site, Vec3 at) {
    if (!site.rng.Chance(0.45f)) return;
    site.Within(At(at), [&] { site.Patch(kGrass, Circle({}, site.rng.Range(3.0f, 4.2f), 8)); });
    site.Plant(Tree::Palm, at, site.rng.Range(1.0f, 1.4f));
}

void Freight(Site& site, Vec3 at) {
    if (site.rng.Chance(0.5f)) Crates(site, At(at, site.rng.Range(0.0f, 90.0f)));
}

struct Zoning {
    void (*build)(Site&, const Lot&);  ///< Null where nobody may.
    Parcelling parcelling;
    Color ground;
    bool paved;
    AreaMask areas;
    // Rows that leave it out get null, and ModelLand then skips the filling.
    void (*fill)(Site&, Vec3);  ///< For ground that is left over.
};

/// By district. The old town's courtyards are closed in, so nobody walks there.
constexpr Zoning kZoning[] = {
    {Tower, {27, 32}, Color::Hex(0xBDBBB8), true, kWalkArea},
    {TownHouse, {11, 13}, Color::Hex(0xCDB99B), true, 0},
    {Villa, {22, 27}, kGrass, false, kWalkArea, Woodland},
    {Warehouse, {38, 33}, Color::Hex(0xA9A8A6), false, kWalkArea, Freight},
    {Hotel, {34, 28}, Color::Hex(0xEFDFC8), true, kWalkArea, PalmGarden},
    {nullptr, {}, kGrass, false, kWalkArea, Woodland},
};

std::vector<Lot> VenueLots(const Block& block) {
    std::vector<Lot> lots;
    for (const Venue venue : VenuesOf(block)) lots.push_back(LotOf(venue));
    return lots;
}

void FillGaps(Site& site, const Block& block, const std::vector<Lot>& lots, void (*fill)(Site&, Vec3)) {
    constexpr float kSpacing = 12.0f, kRoom = 4.5f;
    const Outline inner = Inset(block.plot, 2.0f);
    Bounds bounds;
    for (const Vec2 point : inner) bounds.Grow(Lift(point));
    // Bounds from 0 to 40 give rows at 4.5, 16.5 and 28.5, before the shift of up to 2.5 m either
    // way.
    for (float z = bounds.min.z + kRoom; z < bounds.max.z; z += kSpacing) {
        for (float x = bounds.min.x + kRoom; x < bounds.max.x; x += kSpacing) {
            const Vec2 at{x + site.rng.Range(-2.5f, 2.5f), z + site.rng.Range(-2.5f, 2.5f)};
            const auto covers = [&](const Lot& lot) { return lot.Contains(at, kRoom); };
            const bool taken = std::ranges::any_of(lots, covers) || Places::Get().IsAnyWithin(Lift(at), 2.0f * kRoom);
            // The grid spans a bounding box and its points are shifted, so one may lie outside the
            // outline.
            if (!taken && Contains(inner, at)) fill(site, Lift(at));
        }
    }
}

}  // namespace

std::vector<Lot> LotsOf(const Block& block) {
    const Zoning& zoning = kZoning[static_cast<int>(block.district)];
    // Venue lots go in so that parcels keep clear of them. Where building is allowed, the block
    // needs at least one way.
    return zoning.build ? Parcel(block, zoning.parcelling, VenueLots(block), block.ways.front().street)
                        : std::vector<Lot>();
}

void ModelLand(Site& site, const Block& block) {
    const Zoning& zoning = kZoning[static_cast<int>(block.district)];
    site.Ground(zoning.paved ? site.paving : site.earth, zoning.ground, AtY(block.plot, kGroundLevel), zoning.areas);
    std::vector<Lot> lots = VenueLots(block);
    // Empty where `build` is null, so the null pointer isn't called.
    for (const Lot& lot : LotsOf(block)) {
        site.Within(lot.frame, [&] { zoning.build(site, lot); });
        lots.push_back(lot);
    }
    if (zoning.fill) FillGaps(site, block, lots, zoning.fill);
}

}  // namespace Corvid::Content::City
