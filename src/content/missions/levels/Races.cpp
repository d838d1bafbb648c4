#include "content/city/plan/Levels.h"
#include "content/missions/Levels.h"
#include "content/missions/Markers.h"
#include "content/missions/levels/CourseProps.h"
#include "content/vehicles/Vehicles.h"
#include "core/hub/Layer.h"
#include "missions/races/Checkpoints.h"
#include "platform/physics/Collider.h"
#include "vehicles/craft/BoatController.h"
#include "vehicles/craft/HelicopterController.h"

namespace Corvid::Content {
namespace {

using Course = City::Places::Course;

/// A ring, in metres.
struct Gate {
    float radius;
    float lift;   ///< Of its middle, above the course.
    float reach;  ///< Of its trigger: a near miss counts.
};

constexpr Gate kRoadGate{6.0f, 2.6f, 10.0f};
constexpr Gate kWaterGate{8.0f, 3.0f, 11.0f};
constexpr Gate kAirGate{8.0f, 0.0f, 10.0f};
constexpr float kShaftHeight = 60.0f;

// Seconds. They add up to about two and a half minutes, for a lap that a careful driver makes in one and a half.
constexpr float kCarStartTime = 25.0f;
constexpr float kCarTimePlus = 6.0f;

template <class Point>
Refs<Object> AddCheckpoints(const Course& course, Gate gate) {
    Refs<Object> points;
    const std::vector<Pose> poses = GatesOf(course);
    for (const Pose& pose : poses) {
        const std::size_t index = points.size();
        Object& point = Object::Create("Checkpoint", {pose.position + kUp * gate.lift, pose.rotation});
        point.SetActive(false);
        point.SetLayer(Layer::kVolumes);
        point.Add<SphereCollider>({.radius = gate.reach, .trigger = true});
        point.Add<Point>().pointID = static_cast<int>(index);
        if (index + 1 == poses.size()) {
            AddFinishRing(point, gate.radius);
        } else {
            // A flight's ring turns to face the pilot, who so sees its back.
            const float turn = DeltaAngle(YawOf(pose.Forward()), YawOf(poses[index + 1].Forward()));
            AddCourseRing(point, gate.radius, std::is_same_v<Point, HeliPoint> ? -turn : turn);
        }
        // A shaft of light shows where it is over roofs and round corners.
        if (gate.lift > 0.0f)
            AddBeacon(point.AddChild("Shaft", At(kUp * gate.radius)), 0.4f, kShaftHeight, Palette::kShallows);
        points.emplace_back(point);
    }
    return points;
}

/// Its camera looks level, or the nose's dip would push the next ring off the top of the screen.
void BuildTourer(Object& root) {
    HelicopterController& helicopter = BuildHelicopter(root);
    helicopter.camAngle = 0.0f;
    helicopter.camHeight = 4.0f;
    helicopter.camDistance = 15.0f;
}

}  // namespace

void AddCarRace(const Backstage& backstage) {
    const Course& course = City::Places::Get().carRace;
    const Terms terms = TermsOf(RepeatMissions::CarPoints);
    backstage.director.missions_CarPoints.push_back(
        {.carpoints_car = CarTemplate(CarKind::Sports, {.paint = Color::Hex(0x2FB5C9)}),
         .carpoints_car_pos = Mark(course.start),
         .carpoints_player_pos = terms.player,
         .carpoints_our_car_pos = terms.car,
         .carpoints_points = AddCheckpoints<CarPoint>(course, kRoadGate),
         .carpoint_StartTime = kCarStartTime,
         .carpoint_timePlus = kCarTimePlus,
         .money = terms.money,
         .music = terms.music});
}

void AddBoatRace(const Backstage& backstage) {
    const Course& course = City::Places::Get().boatRace;
    const Terms terms = TermsOf(RepeatMissions::Boat);
    backstage.director.missions_Boat.push_back(
        {.boatRoad = [&course](Object& root) { BuildBuoys(root, course, kWaterGate.radius); },
         .boat = [](Object& root) { BuildBoat(root).waterLevel = City::kSeaLevel; },
         .boat_pos = Mark(course.start),
         .end_player_pos = terms.player,
         .end_car_pos = terms.car,
         .boat_points = AddCheckpoints<BoatPoint>(course, kWaterGate),
         .money = terms.money});
}

void AddFlight(const Backstage& backstage) {
    const Course& course = City::Places::Get().flight;
    const Terms terms = TermsOf(RepeatMissions::HeliPoints);
    backstage.director.missions_HeliPoints.push_back({.helic = BuildTourer,
                                                      .helic_pos = Mark(course.start),
                                                      .helic_player_pos = terms.player,
                                                      .helic_our_car_pos = terms.car,
                                                      .helic_points = AddCheckpoints<HeliPoint>(course, kAirGate),
                                                      .money = terms.money,
                                                      .music = terms.music});
}

}  // namespace Corvid::Content
