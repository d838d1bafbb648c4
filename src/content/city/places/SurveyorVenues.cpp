/*
 * Surveys the places that belong to particular venues, and the courses through the city: garages,
 * interiors, overlooks, battlefields, the arena and the races. Most are written in the coordinates
 * of a venue's lot, with x across and z inwards from its front, and are turned into world poses,
 * areas and routes by SpotIn, AreaIn and Through. Road routes come from the RoadGraph instead and
 * are given in world coordinates, as are the buoys and the points of the flight. Everything ends
 * up in places_, in any order of calls.
 */
#include "content/city/RoadGraph.h"
#include "content/city/places/Surveyor.h"
#include "content/city/venues/Dimensions.h"

namespace Corvid::Content::City {
namespace {

// Every point is put at kGroundLevel, so this suits only routes on the ground.
Route Through(Venue venue, const std::vector<Vec2>& points) {
    Route route;
    for (const Vec2 point : points) route.push_back(Lift(LotOf(venue).ToPlan(point)));
    return route;
}

// The centre is lifted to 0 because SpotIn counts heights from the lot, not from the sea.
Area AreaIn(Venue venue, Vec2 centre, Vec3 size) {
    return {SpotIn(venue, Lift(centre, 0.0f)), size};
}

/// One in each turn of `lap`, so that its ring can say which way to go, and others spread evenly between those.
Route CheckpointsOf(const Route& lap, std::size_t first) {
    constexpr float kTurn = 55.0f;   ///< Degrees.
    constexpr float kPoints = 7.0f;  ///< Of the lap between two checkpoints: about 115 m.
    // Compares the directions over two points before and two after, so a corner spread over
    // several points still shows its full angle. It needs i - 2 and i + 2 to be inside the lap.
    const auto bend = [&](std::size_t i) { return Angle(lap[i] - lap[i - 2], lap[i + 2] - lap[i]); };
    Route checkpoints{lap[first]};
    for (std::size_t i = first + 1, last = first; i < lap.size(); ++i) {
        // A turn must be sharper than both neighbours, so that one corner gives one checkpoint.
        // The test for i + 3 comes first because bend(i + 1) reads that far; bend(i - 1) reads i -
        // 3, so `first` must be at least 2.
        const bool turns = i + 3 < lap.size() && bend(i) > std::max({kTurn, bend(i - 1), bend(i + 1)});
        // The last point of the lap always gets through, which closes the final leg.
        if (!turns && i + 1 < lap.size()) continue;
        // From 5 to 25 there are 20 points, and 20 / 7 rounds to 3 legs, with checkpoints at 11,
        // 18 and 25. Multiplying before dividing keeps them even and makes the last one land
        // exactly on `i`.
        const std::size_t legs = std::max(1, RoundToInt((i - last) / kPoints));
        for (std::size_t leg = 1; leg <= legs; ++leg) checkpoints.push_back(lap[last + (i - last) * leg / legs]);
        last = i;
    }
    return checkpoints;
}

}  // namespace

void Surveyor::SurveyGarages() {
    const auto garage = [&](Venue venue, const Hall& hall) {
        constexpr float kForecourt = 8.0f;
        const float back = hall.front + hall.size.z;
        // For a hall with its front at 10 and a depth of 12, the approach runs from z = 3 to 21,
        // through the door and up to 1 m from the back wall, and the inside from 15.5 to 20.5. The
        // two overlap, so being in one does not rule out the other.
        return Places::Garage{.door = AreaIn(venue, {hall.x, hall.front}, {hall.door.x, hall.door.y, 0.3f}),
                              .approach = AreaIn(venue, {hall.x, (hall.front - kForecourt + back) * 0.5f},
                                                 {hall.door.x + 1.0f, hall.door.y, hall.size.z + kForecourt - 2.0f}),
                              .inside = AreaIn(venue, {hall.x, back - 4.0f}, {hall.size.x - 2.0f, hall.door.y, 5.0f}),
                              .outside = Stand(venue, {hall.x - hall.door.x * 0.5f - 3.0f, 2.5f, 180}),
                              .sign = SpotIn(venue, {hall.x, hall.door.y + 0.8f, hall.front - 0.4f})};
    };
    Places& p = places_;
    p.saleGarage = garage(Venue::SaleGarage, kWorkshop);
    p.theftGarage = garage(Venue::TheftGarage, kWorkshop);
    p.homeGarage = garage(Venue::Home, kHomeGarage);
    // The gate stands in for a door, and the approach reaches 6.5 m to either side of it. The area
    // beyond is built by hand so that Park can note its pose.
    p.policeYard = {AreaIn(Venue::PoliceStation, kPoliceGate, {kPoliceGateWidth, 2.6f, 0.3f}),
                    AreaIn(Venue::PoliceStation, kPoliceGate, {kPoliceGateWidth, 3.0f, 13.0f}),
                    {Park(Venue::PoliceStation, {kPoliceGate.x, 30}), {6, 3, 8}},
                    Stand(Venue::PoliceStation, {kPoliceGate.x - 8.0f, 2, 180})};
    // Each lot has a vehicle in the middle with four people round it.
    for (const Venue lot : {Venue::BeachLot, Venue::HarbourLot, Venue::SuburbLot})
        p.theftLots.push_back(CampAt(lot, {0, 19, 180}, Use::Vehicle));
    p.trailerPickup = Park(Venue::TrailerDepot, {0, 26});
    p.truck = Park(Venue::TrailerDepot, {0, 50});
    for (const Venue yard : {Venue::EastYard, Venue::NorthYard, Venue::BeachYard})
        p.trailerDrops.push_back(Park(yard, {0, 34}));
}

void Surveyor::SurveyInteriors() {
    Places::Range& range = places_.range;
    range.stand = Perch(Venue::ShootingRange, {0, 0, kRangeCounter - 1.6f});
    // Fills the targets row by row, three to a row.
    for (const float z : kRangeRows) {
        for (const float x : {-3.5f, 0.0f, 3.5f}) range.targets.push_back(Perch(Venue::ShootingRange, {x, 0, z}, 90));
    }
    Places::Club& club = places_.club;
    // The pose of an area is its middle, hence half the depth added to the front.
    club.room = AreaIn(Venue::NightClub, {0, kClubRoom.front + kClubRoom.size.z * 0.5f}, kClubRoom.size);
    club.player = Perch(Venue::NightClub, {0, 0, 7.5f});
    club.dancers = Several(Venue::NightClub, Use::Perch,
                           {{-3.5f, 17, 60},
                            {-1.5f, 18.2f, 240},
                            {2, 16.5f, 320},
                            {3.8f, 19, 200},
                            {-4, 22, 120},
                            {-1, 23.5f, 10},
                            {1.2f, 21, 280},
                            {4, 24, 340},
                            {-4.6f, 14.8f, 170},
                            {4.8f, 15, 250},
                            {-1.8f, 20.8f, 150},
                            {1.6f, 25, 190},
                            {-4.4f, 25.2f, 100},
                            {-4.8f, 19.4f, 80}});
    club.gang = Several(Venue::NightClub, Use::Perch,
                        {{-8.6f, 15, 270},
                         {9.5f, 13.5f, 300},
                         {-8.5f, 21, 130},
                         {8.8f, 19.5f, 250},
                         {-9, 27, 140},
                         {9.5f, 27, 200},
                         {-3, 28.5f, 170},
                         {3, 28.5f, 190},
                         {-11, 32, 150},
                         {11, 32, 210}});
    // Only the positions are kept, 5 m above the floor, and they are not noted as spots.
    for (const Vec2 at : Ellipse({5, 5}, 4))
        club.lights.push_back(SpotIn(Venue::NightClub, Lift(kDanceFloor + at, 5.0f)).position);
}

void Surveyor::SurveyOverlooks() {
    places_.sniperRoof = {
        Perch(Venue::SniperRoof, {0, kSniperRoofHeight, 1.0f}, 180),
        {Through(Venue::Plaza, {{-37, 31}, {-16, 29}, {-9, 21}, {9, 21}, {16, 29}, {37, 31}}),
         Through(Venue::Plaza, {{37, 29}, {17, 27}, {10, 18}, {-10, 18}, {-17, 27}, {-37, 29}}),
         Through(Venue::Plaza, {{-24, 48}, {-15, 38}, {-12, 26}, {-2, 15}, {11, 20}, {21, 21}, {37, 27}}),
         Through(Venue::Plaza, {{24, 48}, {15, 38}, {12, 26}, {2, 13}, {-11, 20}, {-21, 21}, {-37, 27}})}};
    places_.rocketRoof.spot = Perch(Venue::CarPark, {kCarParkLookout.x, kCarParkHeight, kCarParkLookout.y}, 150);
    constexpr Vec3 kWest{180, 0, -270}, kEast{375, 0, -270}, kSouth{280, 0, -370}, kNorth{280, 0, -180},
        kCrossroads{280, 0, -270};
    // The crossroads is a point of every route, so all four pass it whatever way between the ends
    // might be shorter. Each of the two streets is used in both directions.
    for (const auto& [from, to] : {std::pair{kWest, kEast}, {kSouth, kNorth}, {kEast, kWest}, {kNorth, kSouth}}) {
        places_.rocketRoof.routes.push_back(RoadGraph::Get().Route({from, kCrossroads, to}));
    }
}

void Surveyor::SurveyBattlefields() {
    Places& p = places_;
    p.gangGround = {AreaIn(Venue::GangGround, {0, 42}, {100, 30, 84}), Stand(Venue::GangGround, {0, 62, 180})};
    // The two ways mirror each other. Each starts 12 m outside the lot's front and ends level with
    // the middle of the area, with two people posted beside it.
    for (const float side : {-1.0f, 1.0f}) {
        p.gangGround.ways.push_back({Through(Venue::GangGround, {{side * 75, -12},
                                                                 {side * 50, -10},
                                                                 {side * 34, -3},
                                                                 {side * 28, 14},
                                                                 {side * 20, 30},
                                                                 {side * 14, 42}}),
                                     Several(Venue::GangGround, Use::Person, {{side * 34, 16}, {side * 12, 8}})});
    }
    p.gunshipGround = {AreaIn(Venue::Fort, {0, 50}, {130, 80, 100}), Stand(Venue::Fort, {0, 46, 180})};
    // The area covers z from 42 to 158 and x up to 98 to each side, so the start at 48 and all six
    // vehicles lie inside it. Keep them there when moving either.
    p.tankField = {
        AreaIn(Venue::ArmyBase, {0, 100}, {196, 40, 116}), Park(Venue::ArmyBase, {0, 48}),
        Several(Venue::ArmyBase, Use::Vehicle,
                {{-70, 135, 150}, {68, 138, 210}, {0, 146, 180}, {-84, 84, 100}, {84, 88, 260}, {-32, 120, 170}})};
}

void Surveyor::SurveyArena() {
    Places::Arena& arena = places_.arena;
    // The outer edge of the stand on the low side of z. The exit lies just beyond it, from 0.5 to
    // 3.5 m further out, and is 6 m wider than the gateway.
    const float gateway = kArenaCentre.y - kArenaSize.y * 0.5f - kStandDepth;
    // Lift is used on a size here: it adds a height of 20 to the plan's width and depth.
    arena.floor = AreaIn(Venue::Stadium, kArenaCentre, Lift(kArenaSize, 20.0f));
    arena.exit = AreaIn(Venue::Stadium, {0, gateway - 2.0f}, {kArenaGateway + 6.0f, 8, 3});
    for (const float bearing : {180.0f, 0.0f, 60.0f, 120.0f, 240.0f, 300.0f}) {
        // Places the starts on an ellipse, each looking back inwards. Bearing 180 gives (0, -38)
        // from the centre with a yaw of 360, and bearing 60 gives about (41.6, 19) with a yaw of
        // 240.
        const Vec2 at = kArenaCentre + Scale(Heading(bearing), {48, 38});
        arena.starts.push_back(Park(Venue::Stadium, {at.x, at.y, bearing + 180.0f}));
    }
    for (const float x : {-40.0f, -12.0f, 12.0f, 40.0f}) {
        // A grid of 16 points; only the positions are kept here, though Stand notes each as a
        // place for a person.
        for (const float z : {-30.0f, -12.0f, 12.0f, 30.0f})
            arena.points.push_back(Stand(Venue::Stadium, {x, kArenaCentre.y + z}).position);
    }
}

void Surveyor::SurveyCourses() {
    Places& p = places_;
    // The last point is 90 m short of the first, so the lap is not a closed ring.
    const Route lap = RoadGraph::Get().Route({{-149, 0, 0},
                                              {280, 0, 0},
                                              {280, 0, -270},
                                              {470, 0, -270},
                                              {280, 0, -462},
                                              {-121, 0, -468},
                                              {-121, 0, -270},
                                              {-149, 0, -90}});
    // The race starts two points into the lap, facing along it, and the first checkpoint comes
    // three points later. The two indices belong together: a later start needs a later first
    // checkpoint.
    p.carRace.start = Note(At(lap[2], YawOf(lap[3] - lap[2])), Use::Vehicle);
    p.carRace.checkpoints = CheckpointsOf(lap, 5);
    const Outline buoys{{285, -600},  {200, -640},  {120, -600}, {50, -665},  {-50, -620}, {-140, -600},
                        {-210, -670}, {-110, -730}, {20, -720},  {150, -710}, {270, -660}};
    // The boat starts facing south, towards the first buoy.
    p.boatRace = {At({290, kSeaLevel, -556}, 180), AtY(buoys, kSeaLevel)};
    // The start is on the arena's ground, but the points hold world heights: the first, at 36, is
    // about 29 m above kGroundLevel.
    p.flight = {SpotIn(Venue::Stadium, Lift(kArenaCentre, 0.0f), 270),
                {{138, 36, 275},
                 {60, 38, 278},
                 {-30, 32, 275},
                 {-125, 30, 240},
                 {-160, 27, 150},
                 {-172, 23, 50},
                 {-178, 23, -50},
                 {-167, 28, -140},
                 {-156, 23, -230},
                 {-152, 23, -320},
                 {-150, 24, -410},
                 {-125, 22, -505},
                 {-55, 26, -570},
                 {-15, 30, -635},
                 {70, 30, -640},
                 {130, 24, -565},
                 {215, 24, -535}}};
}

}  // namespace Corvid::Content::City
