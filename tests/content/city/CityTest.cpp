/*
 * Checks the built island by probing it with rays, boxes and path searches, much as a player,
 * driver or swimmer would meet it. The Island fixture builds the scenery and offers the shared
 * probes: IsClear for obstacles, IsOnGround for footing, ExpectOpen for whole routes and Connects
 * for navigation. The tests apply these to the positions held by the places, road graph and street
 * map, so a change to the layout shows up as a failure at a printed position.
 */
#include "content/city/City.h"

#include <fmt/format.h>

#include "content/city/Places.h"
#include "content/city/RoadGraph.h"
#include "content/city/plan/Shore.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace Corvid::Content::City {
namespace {

using Use = Places::Spot::Use;

constexpr Vec3 kPerson{0.8f, 1.8f, 0.8f};
constexpr Vec3 kCar{2.2f, 1.8f, 5.5f};

std::string Where(Vec3 p) {
    return fmt::format("at ({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

class Island : public EngineTest {
protected:
    /// Whether a box that stands at `pose` touches nothing taller than a kerb or the hump of a bridge.
    static bool IsClear(const Pose& pose, Vec3 size) {
        // The box is lifted 0.3 m off the pose and OverlapBox takes half sizes. For kPerson the
        // centre lies 1.2 m up, and the box spans 0.3 m to 2.1 m.
        return Physics::OverlapBox(pose.position + pose.Up() * (size.y * 0.5f + 0.3f), size * 0.5f, pose.rotation)
            .empty();
    }

    static bool IsOnGround(Vec3 point) {
        // The ray covers half a metre above and below the point, but the first surface it meets
        // must lie within 0.2 m. A low obstacle on top of the ground therefore fails as well.
        const auto hit = Physics::Raycast(point + kUp * 0.5f, -kUp, 1.0f);
        return hit && std::abs(hit->point.y - point.y) < 0.2f;
    }

    // Sweeps each leg with a single box as long as the leg, so the z of the given size is ignored
    // and callers may pass 0. A route of fewer than two points checks nothing.
    static void ExpectOpen(const Route& route, Vec3 size) {
        for (std::size_t i = 1; i < route.size(); ++i) {
            const Vec3 leg = route[i] - route[i - 1];
            // This lift adds to the one in IsClear, so on a level leg the box starts 0.6 m above
            // the route.
            const Pose middle{route[i - 1] + leg * 0.5f + kUp * 0.3f, Quat::Look(leg)};
            EXPECT_TRUE(IsClear(middle, size.WithZ(leg.Length()))) << Where(middle.position);
        }
    }

    bool Connects(Vec3 from, Vec3 to, AreaMask areas) {
        // A successful search is not enough: the path must also end within a metre of the goal.
        // The last corner is read only after success, and each call reuses corners_.
        return Navigation::FindPath(from, to, areas, corners_) && Distance(corners_.back(), to) < 1.0f;
    }

    // GoogleTest constructs a new fixture for each test, so the scenery is built before each test
    // body runs.
    Scenery scenery = BuildAtOnce();
    const Places& places = Places::Get();
    const RoadGraph& roads = RoadGraph::Get();

private:
    std::vector<Vec3> corners_;
};

TEST(RoadGraph, EveryPathIsLinkedAtBothEndsAndCanBeReached) {
    const RoadGraph& roads = RoadGraph::Get();
    for (int index = 0; const RoadGraph::Path& path : roads.paths) {
        Route chain{roads.junctions[path.from].position};
        for (const Pose& node : path.nodes) chain.push_back(node.position);
        chain.push_back(roads.junctions[path.to].position);
        for (std::size_t i = 1; i < chain.size(); ++i)
            EXPECT_LE(Distance(chain[i - 1], chain[i]), 20.0f) << Where(chain[i]);
        // The junction at the start must list this path once as leaving, and the one at the end
        // once as arriving. Checking the direction too keeps the two entries apart if a path
        // returns to its own junction.
        for (const bool leaves : {true, false}) {
            const auto& ways = roads.junctions[leaves ? path.from : path.to].ways;
            EXPECT_EQ(
                std::ranges::count_if(ways, [&](const auto& way) { return way.path == index && way.leaves == leaves; }),
                1);
        }
        ++index;
    }
    for (const RoadGraph::Junction& junction : roads.junctions) {
        EXPECT_TRUE(junction.ways.size() == 3 || junction.ways.size() == 4) << Where(junction.position);
        const Route route = roads.Route({roads.junctions[0].position, junction.position});
        // The first junction is excused from the distance check, and the short circuit also avoids
        // reading the end of a route from it to itself.
        EXPECT_TRUE(&junction == &roads.junctions[0] || Distance(route.back(), junction.position) < 20.0f);
    }
}

TEST_F(Island, LanesAndRoutesRunOverGroundAndThroughNothing) {
    for (const RoadGraph::Path& path : roads.paths) {
        // The lanes lie on both sides of the path's centre line, at laneOffset from it.
        for (const float side : {-1.0f, 1.0f}) {
            Route lane;
            for (const Pose& node : path.nodes) lane.push_back(node.ToOuter(kRight * (side * path.laneOffset)));
            for (const Vec3 point : lane) EXPECT_TRUE(IsOnGround(point)) << Where(point);
            ExpectOpen(lane, {4.5f, 3.0f, 0.0f});
        }
    }
    for (const RoadGraph::Junction& junction : roads.junctions) {
        EXPECT_TRUE(IsClear(At(junction.position), {15, 3, 15})) << Where(junction.position);
        EXPECT_TRUE(Connects(roads.junctions[0].position, junction.position, kRoadArea)) << Where(junction.position);
    }
    for (const Route& route : places.sniperRoof.routes) ExpectOpen(route, kPerson);
    for (const Route& route : places.rocketRoof.routes) ExpectOpen(route, kCar);
    for (const Places::GangWay& way : places.gangGround.ways) ExpectOpen(way.drive, kCar);
    ExpectOpen(places.flight.checkpoints, {14, 8, 0});
    ExpectOpen(places.boatRace.checkpoints, {14, 4, 0});
}

TEST_F(Island, EveryPlaceStandsOnGroundClearOfWallsAndCanBeWalkedTo) {
    for (const auto& [pose, use] : places.spots) {
        SCOPED_TRACE(Where(pose.position));
        EXPECT_TRUE(IsOnGround(pose.position));
        EXPECT_TRUE(IsClear(pose, use == Use::Vehicle ? kCar : kPerson));
        // A perch needs footing and room but no walkable way to it, so it skips the path search.
        if (use == Use::Perch) continue;
        EXPECT_TRUE(Connects(places.playerStart.position, pose.position,
                             use == Use::Person ? kWalkArea : kWalkArea | kRoadArea));
    }
    for (const Pose& member : places.club.gang)
        EXPECT_TRUE(Connects(member.position, places.club.player.position, kWalkArea));
}

TEST_F(Island, TheGroundHasNoHolesButTheCanal) {
    constexpr float kStep = 3.7f, kCanalHalfWidth = 20.0f;
    const Outline& coast = StreetMap::Get().Shore().plot;
    for (float z = -500.0f; z < 540.0f; z += kStep) {
        for (float x = -520.0f; x < 520.0f; x += kStep) {
            // The ray ends 0.1 m below street level, so lower ground such as the canal bed counts
            // as a miss. A miss is then allowed only outside the coast or near the canal line.
            if (Physics::Raycast({x, 120.0f, z}, -kUp, 120.1f - kStreetLevel)) continue;
            ASSERT_TRUE(!Contains(coast, {x, z}) || CanalLine().DistanceTo({x, z}) < kCanalHalfWidth)
                << Where({x, 0, z});
        }
    }
}

TEST_F(Island, ASwimmerCanWalkOutOfTheSeaAndOutOfEveryBasinOfTheCanal) {
    // Walks from dry land into the water, which proves the way out as well, because the height
    // limit applies equally to rises and drops. Each 0.5 m stride may change the height by at most
    // 0.2 m, and the walk succeeds once the bed is 1.6 m below the sea.
    const auto leadsOut = [](Vec2 dry, Vec2 heading) {
        constexpr float kStride = 0.5f, kSteepest = 0.2f, kSwimming = kSeaLevel - 1.6f;
        for (float height = kGroundLevel; height > kSwimming; dry += heading * kStride) {
            // The ray starts 1.8 m above the last footing, so something overhead at body height
            // also blocks the walk.
            const auto hit = Physics::Raycast(Lift(dry, height + 1.8f), -kUp, 10.0f);
            if (!hit || std::abs(hit->point.y - height) > kSteepest) return false;
            height = hit->point.y;
        }
        return true;
    };
    EXPECT_GT(
        std::ranges::count_if(
            ShoreCuts(), [&](const ShoreCut& cut) { return cut.sand > 0.9f && leadsOut(Plan(cut.top), cut.seawards); }),
        20);
    for (const Block& block : StreetMap::Get().blocks) {
        if (block.kind != Block::Kind::Canal) continue;
        const auto hasSlipway = [&](const Path& front) {
            return leadsOut(front.Beside(front.Length() * 0.5f, 1.7f), front.HeadingAt(front.Length() * 0.5f));
        };
        // Exactly two fronts of each canal block must have a slipway, which is looked for at the
        // middle of the front.
        EXPECT_EQ(std::ranges::count_if(block.fronts, hasSlipway), 2) << Where(Lift(block.centre));
    }
}

TEST_F(Island, ASwimmerUnderABridgeMeetsItsArchBeforeEitherEnd) {
    int bridges = 0;
    for (const Street& street : StreetMap::Get().streets) {
        if (!street.bridge) continue;
        ++bridges;
        const float middle = (street.start + street.end) * 0.5f;
        for (const float end : {street.start, street.end}) {
            // Stays within the bridge's width, at 80 percent of the half width on either side and
            // along the centre.
            for (const float side : {-0.8f, 0.0f, 0.8f}) {
                const Vec3 under = street.Point(middle, side * street.kind.halfWidth).WithY(kSeaLevel);
                const Vec3 beyond = street.Point(end, side * street.kind.halfWidth).WithY(kSeaLevel);
                // Head and shoulders of a swimmer, who would come out under the land.
                for (const float height : {0.2f, 0.8f}) {
                    const Vec3 from = under + kUp * height;
                    EXPECT_TRUE(Physics::Raycast(from, beyond - under, Distance(under, beyond)))
                        << Where(from) << " towards " << Where(beyond + kUp * height);
                }
            }
        }
    }
    // Without this count the test would pass if no street were marked as a bridge.
    EXPECT_GT(bridges, 2);
}

TEST_F(Island, ShootersSeeTheirTargets) {
    const auto sees = [](const Pose& shooter, Vec3 target) {
        // Sight runs from 1.5 m above the shooter's position to 1.2 m above the target's.
        const Vec3 eye = shooter.position + kUp * 1.5f, line = target + kUp * 1.2f - eye;
        return !Physics::Raycast(eye, line, line.Length());
    };
    for (const Pose& target : places.range.targets) EXPECT_TRUE(sees(places.range.stand, target.position));
    for (const auto* overlook : {&places.sniperRoof, &places.rocketRoof}) {
        for (const Route& route : overlook->routes) {
            // Up to two points of a route may be hidden, so passing briefly behind cover is
            // accepted.
            const auto hidden = std::ranges::count_if(route, [&](Vec3 point) { return !sees(overlook->spot, point); });
            EXPECT_LE(hidden, 2) << Where(route.front());
        }
    }
}

TEST_F(Island, GatesBarTheWayInUntilTheyOpen) {
    // The box is a little narrower than the door and 14 m deep, so it tests 7 m of approach on
    // either side of the door's pose.
    const auto wayIn = [](const Area& door) { return IsClear(door.pose, {door.size.x - 0.5f, 2.4f, 14.0f}); };
    for (const auto& [gate, door] : {std::pair{scenery.saleDoor, places.saleGarage.door},
                                     {scenery.theftDoor, places.theftGarage.door},
                                     {scenery.homeDoor, places.homeGarage.door},
                                     {scenery.policeGate, places.policeYard.gate}}) {
        // The way must be blocked first, or the check after opening would prove nothing.
        EXPECT_FALSE(wayIn(door));
        gate.animator->SetBool(gate.blocker ? AnimId("up") : AnimId("Open"), true);
        if (gate.blocker) gate.blocker->SetActive(false);
        // Gives the gate's animation time to move it out of the way.
        Seconds(1.2f);
        EXPECT_TRUE(wayIn(door)) << Where(door.pose.position);
    }
}

}  // namespace
}  // namespace Corvid::Content::City
