/*
 * Lets the streets fill by themselves and samples them around the player. One test steps half a
 * second at a time, hands each sample to TrafficWatch, and compares the hub's running counts with
 * Newcomers, which counts afresh from the objects present. The other looks at each frame for
 * people or cars that turn up inside the camera's view. The geometry helpers judge a place against
 * the road graph and the solid scenery.
 */
#include <map>
#include <set>

#include "core/hub/Layer.h"
#include "frontend/services/AnalyticsEvent.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"
#include "population/PopulationTest.h"
#include "population/people/MissionEnemy.h"

namespace Corvid {
namespace {

using Content::City::RoadGraph;

// Projects the point on the line and clamps it to the ends, so a and b must differ. From (0,0,0)
// to (10,0,0), the point (4,0,3) gives along 0.4 and 3 m; (-4,0,3) clamps to 0 and gives 5 m.
float FromSegment(Vec3 point, Vec3 a, Vec3 b) {
    const float along = Clamp01(Dot(point - a, b - a) / DistanceSquared(a, b));
    return Distance(point, Lerp(a, b, along));
}

/// Metres beyond the outer edge of the nearest lane.
float OffRoad(Vec3 point) {
    constexpr float kHalfLane = 3.0f;
    constexpr float kJunctionRadius = 12.0f;
    const RoadGraph& graph = RoadGraph::Get();
    float nearest = kInfinity;
    for (const RoadGraph::Path& path : graph.paths) {
        Vec3 previous = graph.junctions[path.from].position;
        nearest = std::min(nearest, Distance(point, previous) - kJunctionRadius);
        // Runs once more than there are nodes: the last segment ends at the far junction, and a
        // path without nodes is a single straight one.
        for (std::size_t i = 0; i <= path.nodes.size(); ++i) {
            const Vec3 next = i < path.nodes.size() ? path.nodes[i].position : graph.junctions[path.to].position;
            // Negative inside a lane: with a laneOffset of 2, a point 4 m from the centre line
            // gives -1 and one 6 m away gives 1.
            nearest = std::min(nearest, FromSegment(point, previous, next) - path.laneOffset - kHalfLane);
            previous = next;
        }
    }
    return nearest;
}

/// Follows every traffic car from where it is put on the road to where it is taken off.
class TrafficWatch {
public:
    // Look adds this much per call and reads no clock, so the caller must run exactly this much
    // time between calls.
    static constexpr float kInterval = 0.5f;  ///< Seconds.

    static constexpr float kStuckAfter = 30.0f;  ///< Seconds.

    int trips = 0;
    int longTrips = 0;     ///< Watched for long enough to have been stuck.
    float watched = 0.0f;  ///< Seconds, over all trips.
    float longest = 0.0f;
    std::vector<Vec3> stuck, strayed;

    void Look() {
        constexpr float kMovedAway = 30.0f;
        constexpr float kStandingRadius = 4.0f;
        // Cars gone from the road are forgotten first, so one that comes out of the pool again
        // begins a new trip.
        std::erase_if(underWay_, [](const auto& entry) { return !entry.first->Self().IsActive(); });
        for (const AIVehicle* car : FindAllByType<AIVehicle>()) {
            if (car->vehicleStatus != VehicleStatus::AI) continue;
            const Vec3 place = car->Self().Position();
            Trip& trip = underWay_[car];
            // More than 30 m between looks 0.5 s apart would be over 216 km/h, so the car was put
            // elsewhere in between, and that is a new trip.
            if (!trip.last || Distance(*trip.last, place) > kMovedAway) {
                trip = {};
                ++trips;
            }
            trip.last = place;
            trip.standing += kInterval;
            watched += kInterval;
            longest = std::max(longest, trip.length += kInterval);
            // First true at the 61st look, at 30.5 s; the flag lets each trip count once.
            if (trip.length > kStuckAfter && !std::exchange(trip.counted, true)) ++longTrips;
            // Standing is time spent within 4 m of the anchor, so a car that creeps out of that
            // circle starts the clock again from its new place. Standing never exceeds the trip's
            // length, so each stuck trip is also a long one.
            if (Distance(trip.anchor, place) > kStandingRadius)
                std::tie(trip.anchor, trip.standing) = std::pair(place, 0);
            if (trip.standing > kStuckAfter && !std::exchange(trip.stuck, true)) stuck.push_back(place);
            if (OffRoad(place) > 0.0f && !std::exchange(trip.strayed, true)) strayed.push_back(place);
        }
    }

private:
    struct Trip {
        std::optional<Vec3> last;
        Vec3 anchor;
        float standing = 0.0f;
        float length = 0.0f;
        bool counted = false;  ///< Among the long trips.
        bool stuck = false;
        bool strayed = false;
    };

    std::map<const AIVehicle*, Trip> underWay_;
};

/// The people and traffic that have come into the world since the start, told apart by what each one is rather than
/// by the count that its arrival raised.
class Newcomers {
public:
    Newcomers() {
        for (const DestroyGameObject* present : FindAllByType<DestroyGameObject>(Search::All)) {
            // Whatever waits under the pooler now is left out of the list, so that it counts as a
            // newcomer when it comes out.
            if (present->Self().Parent() != &PoolerForAI::instance->Self()) before_.emplace_back(present->Self());
        }
    }

    int Count(Census census) const {
        return static_cast<int>(std::ranges::count_if(FindAllByType<DestroyGameObject>(), [&](const auto* one) {
            return std::ranges::find(before_, &one->Self(), &Ref<Object>::Get) == before_.end() &&
                   KindOf(one->Self()) == census;
        }));
    }

private:
    static Census KindOf(const Object& one) {
        if (const auto* car = one.Get<AIVehicle>()) return car->policeAI ? Census::PoliceCars : Census::Vehicles;
        const auto* person = one.Get<AIManager>();
        // Friends and mission enemies have an AIManager too but are not part of the counted crowd.
        if (!person || person->states->fraction == Fraction::Friend || one.Get<MissionEnemy>()) return Census::None;
        return person->policeAI ? Census::Police : Census::Humans;
    }

    std::vector<Ref<Object>> before_;  ///< Emptied, and so never matched, once destroyed.
};

/// Whether a person on his feet stands inside a building or any other solid part of the scenery.
bool InsideScenery(const AIManager& person) {
    constexpr float kChest = 1.1f;
    constexpr float kCore = 0.1f;
    if (person.dead || person.states->curState == CharState::car) return false;
    return !Physics::OverlapSphere(person.Self().Position() + kUp * kChest, kCore, MaskOf(Layer::kScenery)).empty();
}

class StreetsTest : public PopulationTest {};

TEST_F(StreetsTest, TrafficFlowsForTenMinutesAndTheCountsStayTrue) {
    StartGame({});
    TrafficWatch traffic;
    // Takes its snapshot here, after the game has started and before the loop runs the frames in
    // which others arrive.
    const Newcomers newcomers;
    std::set<const Object*> cars;
    std::vector<Vec3> inWalls;
    int fewestWalkers = Hub().maxHumans;
    for (int minute = 0; minute < 10; ++minute) {
        PutPlayerAt(Island().missions.at(minute).player);
        for (float time = 0.0f; time < 60.0f; time += TrafficWatch::kInterval) {
            Seconds(TrafficWatch::kInterval);
            traffic.Look();
            ASSERT_EQ(Hub().currentVehicles, newcomers.Count(Census::Vehicles));
            ASSERT_EQ(Hub().currentHumans, newcomers.Count(Census::Humans));
            for (const AIManager* person : FindAllByType<AIManager>()) {
                if (InsideScenery(*person)) inWalls.push_back(person->Self().Position());
            }
            for (const AIVehicle* car : FindAllByType<AIVehicle>()) {
                if (car->vehicleStatus == VehicleStatus::AI) cars.insert(&car->Self());
            }
        }
        const auto walkers = std::ranges::count(FindAllByType<AIManager>(), AIStates::walk, &AIManager::aiState);
        fewestWalkers = std::min(fewestWalkers, static_cast<int>(walkers));
    }
    const auto runOver = std::ranges::count(Services::Get().analytics.Events(), AnalyticsEvent::PEOPLE_DEATH);
    std::cout << traffic.trips << " trips of " << traffic.watched / static_cast<float>(traffic.trips)
              << " s on average (" << traffic.longTrips << " longer than 30 s, the longest " << traffic.longest
              << " s) by " << cars.size() << " pooled cars, " << traffic.stuck.size() << " stuck, "
              << traffic.strayed.size() << " off the road; " << runOver << " run over; " << inWalls.size()
              << " sightings inside walls; never fewer than " << fewestWalkers << " walkers\n";
    EXPECT_GT(traffic.trips, 50);
    // A trip that is shorter than the wait could not have been stuck, so only the long ones are the measure.
    EXPECT_GT(traffic.longTrips, 10);
    // Whole-number division: 25 long trips allow 2 stuck cars, and 11, the fewest that pass the
    // check above, allow 1.
    EXPECT_LE(std::ssize(traffic.stuck), traffic.longTrips / 10) << testing::PrintToString(traffic.stuck);
    EXPECT_TRUE(traffic.strayed.empty()) << testing::PrintToString(traffic.strayed);
    EXPECT_TRUE(inWalls.empty()) << testing::PrintToString(inWalls);
    EXPECT_GT(fewestWalkers, 0);
    EXPECT_LT(runOver, 10) << "up to about one a minute steps in front of a car, depending on the draws";
    EXPECT_EQ(Police().stars, 0);
}

TEST_F(StreetsTest, NobodyAppearsInView) {
    StartGame({});
    const Camera& camera = *CreateAI::inst->cam;
    std::map<const Object*, Vec3> known;
    int arrivals = 0;
    for (int frame = 0; frame < 90 * 60; ++frame) {
        Frames(1);
        std::map<const Object*, Vec3> present;
        for (const DestroyGameObject* member : FindAllByType<DestroyGameObject>()) {
            if (member->CountedAs() == Census::None) continue;
            const Vec3 place = present[&member->Self()] = member->Self().Position();
            const auto before = known.find(&member->Self());
            // An arrival is new since the last frame or has jumped at least 5 m within it, which
            // at 60 frames a second is 300 m/s. That catches one pooled and reused between two
            // frames.
            if (before != known.end() && Distance(before->second, place) < 5.0f) continue;
            ++arrivals;
            EXPECT_FALSE(camera.InView(Bounds::Around(place + kUp, kOne * 0.5f))) << member->Self().name << place;
        }
        // Replaces the old map whole, so anyone who was missing for a frame counts as an arrival
        // on return.
        known = std::move(present);
    }
    EXPECT_GT(arrivals, 20);
}

}  // namespace
}  // namespace Corvid
