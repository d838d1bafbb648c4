/*
 * Sets out lamps, trees and small things along the right-hand pavement of one way. The way is cut
 * into even slots, the slot's number decides what kind of thing may stand there, and a roll
 * decides whether most of them do. The mix comes from the district beside the middle of the way,
 * unless the block is a canal. Slots near a place of the game or a venue's entrance stay empty.
 */
#include "content/city/Places.h"
#include "content/city/ground/Ground.h"
#include "content/city/model/Fittings.h"
#include "content/city/plan/Venue.h"

namespace Corvid::Content::City {
namespace {

constexpr float kFromKerb = 1.15f;
constexpr float kSlot = 7.0f;  ///< Metres from one thing to the next.
constexpr float kElbowRoom = 4.5f;

// Rows of the table below are looked up by the district's number, so their order must follow that
// of the districts.
struct Furniture {
    Lamp lamp;
    Tree tree;
    float trees;    ///< The chance of one in every other slot.
    float clutter;  ///< The chance of something small in the rest.
};

/// By district.
constexpr Furniture kFurniture[] = {
    {Lamp::Modern, Tree::Plane, 0.7f, 0.5f},   {Lamp::Lantern, Tree::Plane, 0.2f, 0.4f},
    {Lamp::Lantern, Tree::Maple, 0.4f, 0.12f}, {Lamp::Modern, Tree::Plane, 0.0f, 0.15f},
    {Lamp::Modern, Tree::Palm, 0.8f, 0.3f},    {Lamp::Modern, Tree::Plane, 0.35f, 0.12f},
};

constexpr Tree kSuburbanTrees[] = {Tree::Maple, Tree::Plane, Tree::Blossom, Tree::Plane};

bool IsAtEntrance(const Block& block, Vec3 spot) {
    constexpr float kWidest = 46.0f;
    return std::ranges::any_of(VenuesOf(block), [&](Venue venue) {
        // A copy, so it can be narrowed without touching the venue's own lot.
        Lot entrance = LotOf(venue);
        // A narrow lot is all entrance. So are these two, whose gates lie off the middle.
        const bool whole = entrance.width < kWidest || venue == Venue::PoliceStation || venue == Venue::GangGround;
        // Contains is given a margin so that the pavement in front counts too. Taking two margins
        // off the width first cancels it sideways, and a wide lot keeps just its middle 20 m.
        entrance.width = (whole ? entrance.width : 20.0f) - 2.0f * kPavementWidth;
        return entrance.Contains(Plan(spot), kPavementWidth);
    });
}

/// It looks at the road, along +z.
void BusShelter(Site& site) {
    using namespace Palette;
    site.close.Paint(kTeal).Box({0, 2.6f, -0.2f}, {4.2f, 0.16f, 1.6f});
    // The right-hand post is 1.2 m deep and so forms the end wall that carries the panels.
    for (const float x : {-1.9f, 1.9f}) site.Mass(kIron, {x, 0, -0.3f}, {0.14f, 2.55f, x > 0.0f ? 1.2f : 0.14f});
    site.close.Paint(kWood).Box({0, 0.5f, -0.45f}, {3.7f, 0.08f, 0.45f});
    // Picked once, so both faces of the end wall show the same emblem.
    const Rect emblem = site.rng.Pick(Atlas::Get().emblems);
    for (const float turn : {90.0f, 270.0f}) {
        site.Within(At({1.9f, 0, -0.3f}, turn), [&] {
            Panel(site.lit.Paint(kWhite, 0.0f, 1.0f), {0, 0.6f}, {1.05f, 1.45f}, emblem, 0.1f);
        });
    }
    site.Pool(kZero, 4.0f, 0.7f);
}

void PutTree(Site& site, Tree kind, const Pose& slot) {
    site.Put(kind, slot.position);
    // The bare earth is drawn in the slot's frame to lie square with the road.
    site.Within(slot, [&] { site.Mark(Palette::kBark.Shaded(0.85f), RoundedRect({1.2f, 1.2f}, 0.0f)); });
}

}  // namespace

void Furnish(Site& site, Way way, const Block& block) {
    constexpr Breakable kClutter[] = {Breakable::Hydrant, Breakable::Bin, Breakable::Bench, Breakable::NewsBox,
                                      Breakable::Bin};
    const StreetMap& map = StreetMap::Get();
    const Street& street = map.StreetOf(way);
    if (street.bridge) return;
    const float first = map.Start(way) + kCrossingLength + 2.0f, last = map.End(way) - kCrossingLength - 4.0f;
    // Sampled 12 m to the right of the centre line, towards the block this side belongs to.
    Furniture furniture = kFurniture[static_cast<int>(DistrictAt(Plan(map.Point(way, (first + last) * 0.5f, 12.0f))))];
    if (block.kind == Block::Kind::Canal) furniture = {Lamp::Lantern, Tree::Blossom, 0.9f, 0.3f};
    // Maple in the table stands for a mix of suburban trees. Choosing by street keeps to one kind
    // along its whole length.
    if (furniture.tree == Tree::Maple) furniture.tree = kSuburbanTrees[way.street % std::size(kSuburbanTrees)];
    // At least one slot, since the loop divides by this number. 100 m makes 14 slots of 7.14 m,
    // and the loop fills both ends.
    const int slots = std::max(1, RoundToInt((last - first) / kSlot));
    for (int i = 0; i <= slots; ++i) {
        const float along = first + (last - first) * i / slots;
        const Vec3 at = map.Point(way, along, street.kind.halfWidth + kFromKerb) + kUp * kKerbHeight;
        const float toRoad = Bearing(-RightOf(map.HeadingAt(way, along)));
        // Skipping leaves the count alone, so the rhythm of lamps and trees carries on beyond the
        // gap.
        if (Places::Get().IsAnyWithin(at, kElbowRoom) || IsAtEntrance(block, at)) continue;
        // Slots 0, 4 and 8 take lamps, odd ones trees, and 2, 6 and 10 the rest. Slot 2 of a main
        // street may take a shelter first.
        if (i % 4 == 0) {
            site.Put(furniture.lamp, at, toRoad);
        } else if (i % 2 == 1) {
            if (site.rng.Chance(furniture.trees)) PutTree(site, furniture.tree, At(at, toRoad));
        } else if (i == 2 && street.kind.main && site.rng.Chance(0.35f)) {
            site.Within(At(at, toRoad), [&] { BusShelter(site); });
        } else if (site.rng.Chance(furniture.clutter * 1.8f)) {
            // Turned half about from the lamps and the shelter, so its +z points away from the
            // road.
            site.Put(site.rng.Pick(kClutter), at, toRoad + 180.0f);
        }
    }
}

}  // namespace Corvid::Content::City
