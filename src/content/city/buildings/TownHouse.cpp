/*
 * Builds one terraced house in the lot's own frame, with its front wall at z = 0 and its back at
 * the lot's depth. The look is rolled once into a const House, which the helpers read, so that
 * walls, windows and roof agree. The body goes up first, then each wall that counts as a front
 * gets its openings, and the roof comes last. The rolls come from one shared site.rng, so adding,
 * dropping or reordering one changes what is rolled after it.
 */
#include "content/city/buildings/Buildings.h"
#include "content/city/model/Fittings.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr float kGroundFloor = 4.2f;
constexpr float kUpperFloor = 3.1f;
constexpr Vec2 kWindow{1.25f, 1.9f};

constexpr Color kRenders[] = {kCream,
                              kTerracotta,
                              kOchre,
                              kSage,
                              kTeal,
                              kBrick,
                              Color::Hex(0xEDB9A0),
                              Color::Hex(0xF4D98C),
                              Color::Hex(0x9DBBD6),
                              kCream,
                              Color::Hex(0xE59A6B)};
constexpr Color kRoofs[] = {Color::Hex(0xC9623F), Color::Hex(0xB5523A), Color::Hex(0xD9784A), Color::Hex(0x66728C)};
constexpr Color kWoodwork[] = {Color::Hex(0x3E7A66), Color::Hex(0x3F6C9E), Color::Hex(0x8C4A3B), kChalk};

enum class Top { Ridge, Gable, Mansard, Terrace };
enum class Trim { Shutters, Balconies, Flowers, Hoods };

struct House {
    Outline plan;
    Vec2 size;
    int floors;  ///< Above the ground floor.
    Color wall, roof, woodwork;
    int windows;
    Trim trim;
    bool shop;
    bool twoFronts;

    // Three upper floors give 4.2 + 3 * 3.1 = 13.5 m.
    float Eaves() const { return kGroundFloor + floors * kUpperFloor; }
    Vec3 RoofBase() const { return {0, Eaves(), size.y * 0.5f}; }
};

void UpperWindows(Site& site, const House& house, float width) {
    const int bays = std::max(2, RoundToInt(width / 3.0f));
    for (int floor = 0; floor < house.floors; ++floor) {
        const float level = kGroundFloor + floor * kUpperFloor;
        for (int bay = 0; bay < bays; ++bay) {
            // Bays share the width evenly about the middle: 12 m makes four, centred at -4.5,
            // -1.5, 1.5 and 4.5.
            const Vec2 foot{(bay + 0.5f) * width / bays - width * 0.5f, level + 0.7f};
            Window(site, foot, kWindow, house.windows);
            if (house.trim == Trim::Shutters || house.trim == Trim::Flowers)
                Shutters(site, foot, kWindow, house.woodwork);
            // The roll is made only for this trim and the two lowest upper floors, so a change of
            // trim shifts later rolls as well.
            if (house.trim == Trim::Flowers && floor < 2 && site.rng.Chance(0.5f)) WindowBox(site, foot, kWindow.x);
            if (house.trim == Trim::Hoods && floor == 0)
                Ledge(site.close.Paint(kChalk), foot + Vec2{0, kWindow.y}, {1.7f, 0.2f, 0.25f});
        }
        // One balcony serves the whole floor, 0.15 m below the feet of its windows. The lowest is
        // the widest.
        if (house.trim == Trim::Balconies && floor < 3)
            Balcony(site, {0, level + 0.55f}, width * (floor == 0 ? 0.86f : 0.5f), kChalk);
    }
}

void StreetLevel(Site& site, const House& house, float width, bool shop) {
    // The door keeps 1.3 m from the right end, and everything else at street level is placed from
    // it.
    const float door = width * 0.5f - 1.3f;
    Door(site, door, house.woodwork);
    if (shop) {
        if (site.rng.Chance(0.4f)) HangingSign(site, {door - 1.15f, kGroundFloor + 0.5f});
        // Three metres narrower than the wall and shifted left, which leaves the right end to the
        // door. Returning here skips the bush and the plain windows.
        return Shopfront(site, -1.1f, width - 3.0f);
    }
    PottedBush(site, {door - 1.3f, 0, -0.45f});
    // Windows step leftwards from the door until one would come within 1 m of the wall's end. On
    // 12 m the door is at 4.7 and they stand at 2.0, -0.7 and -3.4.
    for (float x = door - 2.7f; x > 1.0f - width * 0.5f; x -= 2.7f) Window(site, {x, 1.1f}, kWindow, house.windows);
}

void SteppedGable(Site& site, const House& house) {
    const float half = house.size.x * 0.5f, rise = half * 0.95f;
    // The roof starts 0.4 m behind the front and ends at the back wall, so its front end is buried
    // in the stepped face, which is 0.45 m thick.
    PitchedRoof(site, {house.RoofBase() + kForward * 0.2f, house.size - Vec2{0, 0.4f}, rise, house.roof, house.wall,
                       true, 0.0f, 0.0f});
    Outline steps;
    // Climbs the right-hand edge, two points to a step. With a half width of 6 the steps are 1.775
    // m high and stand at x = 6, 4.38, 2.76 and 1.14. The top is 1.4 m above the ridge.
    for (int step = 0; step < 4; ++step) {
        for (const int up : {0, 1})
            steps.push_back({half * (1.0f - step * 0.27f), house.Eaves() + (step + up) * (rise + 1.4f) / 4.0f});
    }
    // Mirrors the points from the top down to complete the outline. The index starts from the old
    // size and only falls, so the points being added are not visited.
    for (std::size_t i = steps.size(); i-- > 0;) steps.push_back({-steps[i].x, steps[i].y});
    const auto face = [&] {
        site.close.Paint(house.wall)
            .Loft({{AtZ(steps, 0.0f)}, {AtZ(steps, 0.45f)}},
                  {.paint = [](int, int, Brush& brush) { brush.color = kChalk; }});
        Window(site, {0, house.Eaves() + 1.0f}, kWindow, house.windows);
    };
    face();
    // The same face turned about, 0.02 m beyond the back wall, so that it looks outwards there.
    if (house.twoFronts) site.Within(At(kForward * (house.size.y + 0.02f), 180.0f), face);
}

void Mansard(Site& site, const House& house) {
    constexpr float kRise = 2.9f;
    // This roof is slate whatever colour was rolled for the house.
    const Color slate = kRoofs[3];
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        m.Paint(slate).Loft({{AtY(house.plan, house.Eaves())},
                             {AtY(Inset(house.plan, 1.3f), house.Eaves() + kRise), Brush{slate.Shaded(1.2f)}}},
                            {.capStart = false});
    });
    // A box can't follow the slope. At 0.75 m in from each side it lies between the foot of the
    // roof, which is not inset, and its top, inset by 1.3 m.
    site.Solid(house.RoofBase(), {house.size.x - 1.5f, kRise, house.size.y - 1.5f});
    for (const float x : {-0.23f * house.size.x, 0.23f * house.size.x}) {
        site.Within(At({x, house.Eaves() + 0.4f, 0.2f}), [&] {
            site.close.Paint(kChalk).ExtrudeZ({{-0.7f, 0}, {0.7f, 0}, {0.7f, 1.6f}, {0, 2.1f}, {-0.7f, 1.6f}}, 0.0f,
                                              1.2f);
            Window(site, {0, 0.15f}, {1.0f, 1.4f}, house.windows);
        });
    }
}

// Gables and terraces return early, so the cornice, the chimney and the chimney's roll belong to
// ridge and mansard roofs alone.
void Crown(Site& site, const House& house, Top top) {
    if (top == Top::Gable) return SteppedGable(site, house);
    if (top == Top::Terrace) {
        Parapet(site.close, house.plan, house.Eaves(), kChalk, house.roof);
        site.Sketch(Reach::Distant, [&](MeshBuilder& m) { Lid(m.Paint(house.roof), house.plan, house.Eaves()); });
        return Parasol(site, house.RoofBase() - kForward * 3.0f);
    }
    Band(site.close.Paint(kChalk), house.plan, house.Eaves() - 0.35f, 0.37f, 0.3f);
    Wall(site.middle.Paint(kChalk), {house.plan[0].x, house.Eaves() - 0.5f, -0.2f},
         {house.plan[1].x, house.Eaves() - 0.5f, -0.2f}, 0.7f, {}, kInfinity);
    if (top == Top::Mansard) {
        Mansard(site, house);
    } else {
        PitchedRoof(site, {house.RoofBase(), house.size, 3.6f, house.roof, house.wall, false, 0.0f, 0.35f});
    }
    const Vec3 chimney = house.RoofBase() + Vec3{house.size.x * 0.5f - 1.6f, 3.0f, site.rng.Range(-2.5f, 2.5f)};
    // Boxes are placed by their centres: this one reaches 1.6 m above its own, and the cap starts
    // at 1.55 m, so the two overlap slightly.
    site.close.Paint(kBrick).Box(chimney, {0.8f, 3.2f, 1.4f});
    site.close.Paint(kChalk).Box(chimney + kUp * 1.65f, {1.0f, 0.2f, 1.6f});
}

}  // namespace

void TownHouse(Site& site, const Lot& lot) {
    // Repeats act as weights: three ridges, two gables and two mansards to one terrace.
    constexpr Top kTops[] = {Top::Ridge, Top::Ridge,   Top::Ridge,   Top::Gable,
                             Top::Gable, Top::Mansard, Top::Mansard, Top::Terrace};
    Rng& rng = site.rng;
    const float half = lot.width * 0.5f;
    // Braces evaluate their contents in order, so the rolls follow the order of House's fields.
    // The cast to Trim needs Range to stop short of 4, since the trims run from 0 to 3.
    const House house{Footprint(-half, half, 0, lot.depth),
                      {lot.width, lot.depth},
                      rng.Range(2, 5),
                      lot.InTurn(kRenders).Shaded(rng.Range(0.96f, 1.04f)),
                      rng.Pick(kRoofs),
                      rng.Pick(kWoodwork),
                      rng.Range(0, 4),
                      static_cast<Trim>(rng.Range(0, 4)),
                      rng.Chance(0.7f),
                      lot.backsOnVenue};
    site.Solid({0, 0, lot.depth * 0.5f}, {lot.width, house.Eaves(), lot.depth});
    // Storeys of equal height for the distant view and the plain back: 13.5 m over four is 3.375 m
    // each, which ignores the taller ground floor.
    const Storeys storeys{Cladding::House, 0.0f, house.floors + 1, house.Eaves() / (house.floors + 1), 3.0f,
                          rng.Range(0, 50)};
    site.Sketch(Reach::Distant, [&](MeshBuilder& m) { Clad(m.Paint(house.wall), house.plan, storeys); });

    Walls(site.close.Paint(Lerp(house.wall, kCream, 0.55f)), house.plan, 0.0f, kGroundFloor, Atlas::Get().ashlar, 6.0f);
    Walls(site.close.Paint(house.wall), house.plan, kGroundFloor, house.Eaves(), 0.94f);
    Band(site.close.Paint(kChalk), house.plan, kGroundFloor - 0.2f + rng.Range(0.0f, 0.05f), 0.28f, 0.14f);
    // Sides count from the front: 0 front, 1 right, 2 back, 3 left. A back that meets no venue
    // gets flat cladding, held just off the wall by kProud so that the two don't share a plane.
    EachWall(site, house.plan, [&](float width, int side) {
        if (side == 2 && !lot.backsOnVenue) {
            site.close.Within(At({0, 0, -kProud}), [&] {
                Clad(site.close.Paint(house.wall), {{-half, 0}, {half, 0}}, storeys);
            });
        } else if (side % 2 == 0 || (side == 1 ? lot.openRight : lot.openLeft)) {
            UpperWindows(site, house, width);
            // Side 2 gets here only if the lot backs on a venue, and then it has a shop whatever
            // was rolled. Open flanks have none.
            StreetLevel(site, house, width, side == 2 || (house.shop && side == 0));
        }
    });
    Crown(site, house, rng.Pick(kTops));
}

}  // namespace Corvid::Content::City
