/*
 * Bakes small made-up worlds into navigation meshes and checks path queries, ground sampling and
 * the agents that walk on them. A test loads a NavSurface, which the Navigation queries and agents
 * then use without being handed it. An agent only states a desired velocity; the Walker beside it
 * does the moving, in steps, so nothing gets anywhere until frames run.
 */
#include "platform/base/Fatal.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavBaker.h"
#include "platform/navigation/NavSurface.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

void AddGround(NavGeometry& geometry, Rect area, float height, AreaMask areas) {
    // The y of the area is the world's z. Both triangles share the diagonal from a to c and wind
    // the same way.
    const Vec3 a{area.min.x, height, area.min.y}, b{area.min.x, height, area.max.y};
    const Vec3 c{area.max.x, height, area.max.y}, d{area.max.x, height, area.min.y};
    geometry.triangles.insert(geometry.triangles.end(), {{a, b, c, areas}, {a, c, d, areas}});
}

/// A road along z with a crossing at z 60, raised pavements, a kiosk on the right one, and a yard that nobody can
/// reach.
NavGeometry Street() {
    NavGeometry geometry;
    AddGround(geometry, {{-15, 0}, {-5, 80}}, 0.15f, kWalkArea);
    AddGround(geometry, {{5, 0}, {15, 80}}, 0.15f, kWalkArea);
    // The road also runs beneath the pavements, 0.15 m lower. Paths on it are still expected to
    // stop at their edge, at x 5.
    AddGround(geometry, {{-15, 0}, {15, 80}}, 0.0f, kRoadArea);
    // Belonging to both areas, this strip is the one link between the pavements for walkers.
    AddGround(geometry, {{-5, 58}, {5, 62}}, 0.0f, kWalkArea | kRoadArea);
    AddGround(geometry, {{30, 0}, {40, 10}}, 0.0f, kWalkArea);
    // Centre, rotation and full size: it covers x 8 to 16 and z 18 to 22, which leaves a passage
    // from x 5 to 8.
    geometry.solids.push_back({{12, 1, 20}, {}, {8, 3, 4}});
    return geometry;
}

/// Walls from alternate sides, with posts between them: far more polygons than a first leg searches.
NavGeometry Maze() {
    NavGeometry geometry;
    AddGround(geometry, {{0, 0}, {60, 60}}, 0.0f, kWalkArea);
    // Odd rows reach to x 53 and even ones start at x 7, so the gaps change sides and a path has
    // to wind through all six lanes.
    for (int row = 1; row < 6; ++row)
        geometry.solids.push_back({{row % 2 ? 25.0f : 35.0f, 1, row * 10.0f}, {}, {56, 3, 1}});
    // The whole-number division is intended: i / 10 picks the lane and i % 10 the place in it.
    for (int i = 0; i < 60; ++i)
        geometry.solids.push_back({{i % 10 * 5.0f + 8, 1, i / 10 * 10.0f + 5}, {}, {0.2f, 3, 0.2f}});
    return geometry;
}

/// Goes where its agent wants, as a body would.
struct Walker : Component {
    void OnStep() override {
        Self().SetPosition(Self().Position() + Self().Need<NavAgent>().DesiredVelocity() * Time::kStep);
    }
};

class Navigating : public EngineTest {
protected:
    static Object& Load(const NavGeometry& geometry) {
        return Object::Create("surface").Add<NavSurface>(BakeNavMesh(geometry)).Self();
    }

    static NavAgent& Agent(Vec3 position) {
        Object& object = Object::Create("walker", At(position));
        object.Add<Walker>();
        return object.Add<NavAgent>();
    }

    bool Reaches(const NavAgent& agent, Vec3 goal, float seconds) {
        // Height is left out, because goals are given at 0 while the pavements lie at 0.15.
        return RunUntil([&] { return (agent.Self().Position() - goal).Flat().Length() < 0.35f; }, seconds);
    }
};

TEST(NavBaker, GivesTheSameBytesEachTimeAndOthersAreRefused) {
    const std::string baked = BakeNavMesh(Street());
    EXPECT_EQ(baked, BakeNavMesh(Street()));
    EXPECT_NE(Street().Hash(), Maze().Hash());
    // Foreign data and a mesh cut in half must both be refused on loading.
    EXPECT_THROW(NavSurface("not a mesh, though long enough to be the start of one"), Fatal);
    EXPECT_THROW(NavSurface(baked.substr(0, baked.size() / 2)), Fatal);
}

TEST_F(Navigating, PathsKeepToTheirGroundAndGoRoundObstacles) {
    std::vector<Vec3> corners;
    // No surface is loaded yet, so there is nothing to find a path on.
    EXPECT_FALSE(Navigation::FindPath({10, 0, 5}, {-10, 0, 5}, kWalkArea, corners));
    Load(Street());
    ASSERT_TRUE(Navigation::FindPath({12, 0, 5}, {-10, 0, 5}, kWalkArea, corners));
    EXPECT_TRUE(std::ranges::any_of(corners, [](Vec3 c) { return c.x > 6 && c.x < 8 && c.z < 23; })) << "the kiosk";
    EXPECT_TRUE(std::ranges::any_of(corners, [](Vec3 c) { return c.z > 57; })) << "the crossing";
    // The yard is walkable ground but not connected. A failed search also empties the corners left
    // by the one before.
    EXPECT_FALSE(Navigation::FindPath({12, 0, 5}, {35, 0, 5}, kWalkArea, corners));
    EXPECT_TRUE(corners.empty());

    for (const float z : {5.0f, 40.0f, 65.0f, 10.0f}) {
        // The goal is on the pavement, 7 m beyond the road, so the path ends at the nearest edge.
        ASSERT_TRUE(Navigation::FindPath({0, 0, z}, {12, 0, 75}, kRoadArea, corners));
        EXPECT_NEAR(corners.front().z, z, 0.01f);
        EXPECT_NEAR(corners.back().x, 5.0f, 0.5f);
    }
}

TEST_F(Navigating, SamplingFindsTheNearestGroundWithinItsRadius) {
    Load(Street());
    // The pavement begins 4 m away, beyond a radius of 3 but within 5. The road underfoot does not
    // count, as the mask asks for walking ground.
    EXPECT_FALSE(Navigation::Sample({1, 0, 10}, 3, kWalkArea));
    EXPECT_LT(Distance(*Navigation::Sample({1, 0, 10}, 5, kWalkArea), {5, 0.15f, 10}), 0.5f);
    Bounds bounds;
    for (const Vec3 corner : Navigation::Triangulation()) bounds.Grow(corner);
    // The ground measures 55 by 80 m; the mesh stays about half a metre inside its outer edges.
    EXPECT_LT(Distance(bounds.Size(), {54, 0, 79}), 1.5f);
}

TEST_F(Navigating, AnAgentSetsOutAtOnceAndFindsALongWay) {
    Load(Maze());
    NavAgent& agent = Agent({3, 0, 3});
    EXPECT_FALSE(agent.SetDestination({500, 0, 0}));
    EXPECT_FALSE(agent.SetDestination({NAN, 0, 0}));
    ASSERT_TRUE(agent.SetDestination({3, 0, 57}));
    // No frame has run since the order, so a first leg must be ready at once even though the whole
    // way is long.
    EXPECT_NEAR(agent.DesiredVelocity().Length(), agent.speed, 0.01f);
    EXPECT_TRUE(Reaches(agent, {3, 0, 57}, 100));
    // Reaches is content within 0.35 m, so the agent gets a moment to finish and stop.
    Seconds(0.2f);
    EXPECT_EQ(agent.DesiredVelocity(), kZero);
}

TEST_F(Navigating, AnAgentEndsNearAGoalThatItCannotReachAndKeepsUpWithOneThatMoves) {
    Load(Street());
    NavAgent& agent = Agent({10, 0, 40});
    agent.SetDestination({35, 0, 5});
    Seconds(15);
    // The closest it can come to the yard is the outer edge of its own pavement, at x 15.
    EXPECT_NEAR(agent.Self().Position().x, 14.3f, 0.6f);
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_EQ(agent.DesiredVelocity(), kZero);

    Vec3 goal{6, 0, 10};
    // The goal moves at 2.4 m/s and is set anew in each of about 1000 frames, so a new order must
    // not make the agent start over or stand still.
    for (; goal.z < 50; goal.z += 0.04f) {
        agent.SetDestination(goal);
        Frames(1);
    }
    EXPECT_TRUE(Reaches(agent, goal, 1));
}

TEST_F(Navigating, AgentsWhoMeetHeadOnPassEachOther) {
    Load(Street());
    NavAgent& north = Agent({-10, 0, 10});
    NavAgent& south = Agent({-10, 0, 30});
    north.SetDestination(south.Self().Position());
    // No frame has run yet, so this is still where the first agent started, and the two swap
    // places along one line.
    south.SetDestination(north.Self().Position());
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        ASSERT_GT(Distance(north.Self().Position(), south.Self().Position()), 0.6f);
    }
    EXPECT_TRUE(Reaches(north, {-10, 0, 30}, 2));
}

TEST_F(Navigating, AnAgentIsHeldOnTheMeshUnlessItIsPutFarFromIt) {
    Object& surface = Load(Street());
    NavAgent& agent = Agent({6, 0.5f, 40});
    Object& object = agent.Self();
    for (int frame = 0; frame < 60; ++frame) {
        object.SetPosition(object.Position() - kRight * 0.1f);
        // Frames as long as a step give one step for each push. The pushes add up to 6 m, but the
        // edge at x 5 holds the agent back; its height of 0.5 is left alone.
        engine.Frame(Time::kStep);
    }
    EXPECT_LT(Distance(object.Position(), {5, 0.5f, 40}), 0.4f);

    // One jump of this size, 4 m off the pavement, is accepted as intended and not pulled back.
    object.SetPosition({1, 0, 40});
    Seconds(1);
    EXPECT_EQ(object.Position(), Vec3(1, 0, 40));
    agent.SetDestination({10, 0, 45});
    EXPECT_TRUE(Reaches(agent, {10, 0, 45}, 6)) << "it walks back from the road";

    // A failed warp still moves the object. The next one lands 3 m beside the pavement, near
    // enough to be set onto it.
    EXPECT_FALSE(agent.Warp({200, 0, 0}));
    EXPECT_EQ(object.Position(), Vec3(200, 0, 0));
    EXPECT_TRUE(agent.Warp({18, 0, 40}));
    EXPECT_LT(object.Position().x, 15.0f);

    agent.SetDestination({-10, 0, 5});
    // The agent is under way when its mesh disappears, and must come to rest instead of following
    // the old path.
    surface.Destroy();
    Seconds(0.2f);
    EXPECT_EQ(agent.DesiredVelocity(), kZero);
}

}  // namespace
}  // namespace Platform
