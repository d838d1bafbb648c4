/*
 * Works out where things in the city stand: the player, vehicles, jobs, finds, camps and mission
 * markers. Survey runs one step after another, each writing its part of the shared places_, and
 * then hands the result over. Poses come either from marks on a venue's lot or from rough points
 * that the street map moves to a kerb, pavement or frontage. Most pass through Note, which also
 * lists them in `spots`, the list that IsAnyWithin searches. Places::Get does all this once and
 * shares the outcome.
 */
#include "content/city/places/Surveyor.h"

#include "content/city/plan/Shore.h"
#include "content/city/venues/Dimensions.h"

namespace Corvid::Content::City {
namespace {

// Offsets from the kerb grow towards the street, so a negative one lies on the pavement.
constexpr float kMidPavement = -2.7f;

/// Where the street is too narrow to leave the lane free, it has two wheels on the pavement.
Pose KerbParking(Vec2 near) {
    constexpr float kClearOfLane = 2.4f;
    const StreetMap& map = StreetMap::Get();
    const StreetKind kind = map.StreetNear(near).kind;
    // Keeps the car's middle 2.4 from the line of the lane, and no more than 1.3 out from the
    // kerb. With a half width of 7 and a lane offset of 2.5 there is room for 2.1, so 1.3 holds;
    // with 5 and 2.2 only 0.4 is left. A negative result puts the middle over the pavement.
    return map.Kerbside(near, std::min(1.3f, kind.halfWidth - kind.laneOffset - kClearOfLane));
}

}  // namespace

// The static is built during the first call, so nothing that the survey uses, such as the street
// map or road graph, may call this in turn: entering it again before it is done is undefined.
const Places& Places::Get() {
    static const Places places = Surveyor().Survey();
    return places;
}

// Measures in three dimensions, so a spot on a roof can be out of reach of a point right below it.
// A spot at exactly `radius` does not count.
bool Places::IsAnyWithin(Vec3 point, float radius) const {
    return std::ranges::any_of(
        spots, [&](const Spot& spot) { return DistanceSquared(spot.pose.position, point) < Square(radius); });
}

// The steps do not read each other's results; their order only sets the order of `spots`. The
// result is moved out of a member, so a Surveyor is good for one survey.
Places Surveyor::Survey() {
    SurveyStart();
    SurveyVehicles();
    SurveyJobs();
    SurveyFinds();
    SurveyMissionStarts();
    SurveyGarages();
    SurveyInteriors();
    SurveyOverlooks();
    SurveyBattlefields();
    SurveyArena();
    SurveyCourses();
    return std::move(places_);
}

// Hands the pose back so that it can be noted in the middle of an initialiser. A pose made by
// SpotIn or At alone stays out of `spots`.
Pose Surveyor::Note(const Pose& pose, Use use) {
    places_.spots.push_back({pose, use});
    return pose;
}

// The poses keep the order of the marks.
std::vector<Pose> Surveyor::Several(Venue venue, Use use, const std::vector<Mark>& marks) {
    std::vector<Pose> poses;
    for (const Mark& mark : marks) poses.push_back(Note(SpotIn(venue, {mark.x, 0, mark.z}, mark.yaw), use));
    return poses;
}

Pose Surveyor::OnPavement(Vec2 near) {
    return Note(StreetMap::Get().Kerbside(near, kMidPavement), Use::Person);
}

Pose Surveyor::AtKerb(Vec2 near) {
    return Note(KerbParking(near), Use::Vehicle);
}

Places::Camp Surveyor::CampAt(Venue venue, Mark centre, Use use) {
    Places::Camp camp{Note(SpotIn(venue, {centre.x, 0, centre.z}, centre.yaw), use)};
    // Offsets in the centre's own frame, about 5 to 6 m out, so the group turns with it: under a
    // yaw of 180 the first member stands at (3.5, -4.5) from the centre in the lot's axes.
    for (const Mark mark : {Mark{-3.5f, 4.5f, -20}, {4, 3.5f, 50}, {-4.5f, -2, 250}, {3.5f, -4, 150}}) {
        // Round a vehicle the members are still people; only a perched camp passes its own use on.
        camp.members.push_back(
            Note(camp.centre * At({mark.x, 0, mark.z}, mark.yaw), use == Use::Perch ? use : Use::Person));
    }
    return camp;
}

void Surveyor::SurveyStart() {
    Places& p = places_;
    p.playerStart = Stand(Venue::ClockSquare, {-20, 4, 38});
    p.partner = Stand(Venue::ClockSquare, {26, 12, 200});
    p.savePoints = {Stand(Venue::ClockSquare, {-26, 5, 38}),
                    Stand(Venue::Home, {-6, 4, 180}),
                    Stand(Venue::Plaza, {0, 8}),
                    Stand(Venue::Pier, {0, 6}),
                    OnPavement({290, -140}),
                    Stand(Venue::Park, {0, 6}),
                    Stand(Venue::Church, {0, 4, 180})};
    // Stands 0.8 clear of the tower's front face and looks away from it.
    p.cashMachines = {Stand(Venue::ClockSquare, {kClockTower.x, kClockTower.y - kClockTowerWidth * 0.5f - 0.8f, 180})};
    for (const Vec2 near : {Vec2{67, -52}, {-58, -359}, {131, 11}, {-330, 11}}) {
        // Steps back 0.8 along the frontage's own axis and turns about.
        p.cashMachines.push_back(Note(StreetMap::Get().Frontage(near) * At({0, 0, -0.8f}, 180.0f), Use::Person));
    }
}

void Surveyor::SurveyVehicles() {
    Places& p = places_;
    p.ownCar = Park(Venue::Home, {2, 6, 180});
    p.tankSpot = Park(Venue::Home, {-16, 7, 180});
    p.garageCars = {Park(Venue::Home, {kHomeGarage.x, kHomeGarage.front + 5, 180}),
                    Park(Venue::FillingStation, {-15, 12, 180}), Park(Venue::SuburbLot, {-11, 25, 180}),
                    Park(Venue::BeachLot, {11, 25, 180})};
    p.policeCars = {AtKerb({-390, -40}), AtKerb({130, -444}), AtKerb({286, 420})};
    p.parkedCars = {AtKerb({-235, 5}),  AtKerb({30, -85}),  AtKerb({-70, -455}),
                    AtKerb({130, 186}), AtKerb({370, -20}), AtKerb({-330, 180})};
    // The second stands on no venue's lot, so it is given in the city's own plan and noted
    // directly.
    p.worldTanks = {Park(Venue::ArmyBase, {55, 22, 200}), Note(At(Lift({375, 440}), 250), Use::Vehicle),
                    Park(Venue::Docks, {-122, 40, 90})};
    p.bike = Park(Venue::ClockSquare, {-31, 14, 90});
    p.taxi = AtKerb({-262, -5});
    p.cargoVan = AtKerb({286, -150});
    p.helicopter = Park(Venue::Helipad, {0, 17, 180});
    // Heights in SpotIn count from the lot's ground, so this difference brings the boat down to
    // the sea.
    p.boat = SpotIn(Venue::Marina, {kJettyX[1] + 3.2f, kSeaLevel - kGroundLevel, 52});
}

void Surveyor::SurveyJobs() {
    constexpr Vec2 kTaxis[] = {{-235, -5},  {-335, 7},   {-75, -85},  {30, 6},     {86, -130},   {230, -6},
                               {130, 95},   {186, -225}, {-20, -456}, {205, -466}, {-465, -310}, {30, 186},
                               {-400, 440}, {274, 270},  {-70, -365}, {-486, 180}};
    constexpr Vec2 kLoads[] = {{476, -180}, {476, -20}, {380, -230}, {286, 45}, {425, -85}, {425, -276}};
    constexpr Vec2 kDeliveries[] = {{-70, 6}, {-15, -225}, {130, -375}, {74, 135}, {-50, 470}, {-482, -240}};
    // The points need only be near the right kerb, as AtKerb finds the exact place; each list
    // keeps the order of its table.
    for (const Vec2 near : kTaxis) places_.taxiPlaces.push_back(AtKerb(near));
    for (const Vec2 near : kLoads) places_.cargoPickups.push_back(AtKerb(near));
    for (const Vec2 near : kDeliveries) places_.cargoDrops.push_back(AtKerb(near));
}

void Surveyor::SurveyFinds() {
    constexpr Vec2 kOnPavements[] = {{-200, -130}, {-140, 45},  {-300, -220}, {-420, 40},  {-430, -180}, {-112, -320},
                                     {-28, 135},   {130, -172}, {188, 135},   {272, -320}, {-200, -462}, {478, 140},
                                     {-440, 280},  {-165, 420}, {-330, 470},  {505, 300}};
    Places& p = places_;
    for (const Vec2 near : kOnPavements) p.pickups.push_back(OnPavement(near));
    // The 14 on lots follow the 16 on pavements. Stand adds to `spots` and not to `pickups`, so
    // the end iterator stays valid while the list is built.
    p.pickups.insert(p.pickups.end(),
                     {Stand(Venue::ClockSquare, {4, 41}), Stand(Venue::Market, {0, 30}), Stand(Venue::Plaza, {0, 58}),
                      Stand(Venue::Home, {2, 25}), Stand(Venue::PoliceStation, {-34, 3}),
                      Stand(Venue::FillingStation, {15, 6}), Stand(Venue::WaterTower, {0, 14}),
                      Stand(Venue::TankFarm, {0, 30}), Stand(Venue::Docks, {0, 62}), Stand(Venue::Pier, {18, 116}),
                      Stand(Venue::Marina, {-40, 5}), Stand(Venue::Park, {kBandstand.x, kBandstand.y}),
                      Stand(Venue::Fort, {0, 86}), Stand(Venue::ArmyBase, {-20, 20})});
    // Marks on the ground are noted for people; the two roofs and the lighthouse shore are
    // perches, with the roofs' heights given from the ground of their lots.
    p.hiddenTargets = {Stand(Venue::ClockSquare, {kClockTower.x, 43}),
                       Stand(Venue::Church, {14, 43}),
                       Stand(Venue::Market, {-19, 31}),
                       Stand(Venue::WaterTower, {9, 23}),
                       Stand(Venue::Home, {-17, 27}),
                       Stand(Venue::Pier, {-22, 147}),
                       Stand(Venue::Docks, {136, 88}),
                       Stand(Venue::TankFarm, {28, 56}),
                       Stand(Venue::ArmyBase, {-95, 155}),
                       Stand(Venue::Fort, {-58, 94}),
                       Stand(Venue::Stadium, {0, 156}),
                       Stand(Venue::PoliceStation, {35, 38}),
                       Perch(Venue::SniperRoof, {11, kSniperRoofHeight, 22}),
                       Perch(Venue::CarPark, {-15, kCarParkHeight, 28}),
                       Note(At(OnShore(kLighthouse, 2.0f)), Use::Perch)};
    p.gangSites = {CampAt(Venue::Docks, {110, 42}, Use::Person), CampAt(Venue::GangGround, {0, 46}, Use::Person),
                   CampAt(Venue::TankFarm, {0, 9}, Use::Person), CampAt(Venue::Fort, {0, 66}, Use::Person),
                   CampAt(Venue::Park, {-52, 128}, Use::Person), CampAt(Venue::Pier, {-14, 118}, Use::Person)};
}

void Surveyor::SurveyMissionStarts() {
    // In the order of Caper.
    constexpr Vec2 kNear[kCaperCount] = {{-256, 8},   {-90, 8},   {-60, -98}, {-28, 45},   {383, -170},
                                         {305, -470}, {235, -98}, {140, -98}, {235, -260}, {335, -280},
                                         {-345, -99}, {160, 190}, {150, 376}, {290, 270},  {215, 376}};
    // The table's size is fixed by kCaperCount, so a caper added without its point would silently
    // get (0, 0).
    for (int i = 0; i < kCaperCount; ++i) {
        const Pose marker = OnPavement(kNear[i]);
        // Both follow from the marker: a person's place 5 m ahead of it, and a vehicle at the kerb
        // nearest to a point 9 m ahead. Moving an entry of kNear therefore moves all three.
        places_.missions[i] = {marker, Note(marker * At(kForward * 5.0f), Use::Person),
                               AtKerb(Plan(marker.ToOuter(kForward * 9.0f)))};
    }
}

}  // namespace Corvid::Content::City
