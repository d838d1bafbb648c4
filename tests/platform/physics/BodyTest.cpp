/*
 * Checks how rigid bodies answer forces, contacts, layers, nesting and joints, by running the
 * engine and reading back positions, velocities and logged contacts. Apart from the twin runs,
 * each test builds its scene with the fixture's helpers, advances it with Steps or Seconds, and
 * compares the outcome with figures from plain mechanics. The twin runs make an engine of their
 * own, twice, and ask for equal floats.
 */
#include "PhysicsTest.h"
#include "platform/base/Log.h"
#include "platform/physics/Joint.h"

namespace Platform {
namespace {

using Bodies = PhysicsTest;

// The capsule's centre lies half its height above the origin, so the object's position is that of
// the feet. Without friction the ground does not slow it, and with its rotation frozen it cannot
// topple.
Body& Person(Vec3 position) {
    Object& object = Object::Create("person", At(position));
    object.Add<CapsuleCollider>({.radius = 0.3f, .height = 1.8f, .centre = {0, 0.9f, 0}}).SetFriction(0.0f);
    return object.Add<Body>({.mass = 70, .freeze = Freeze::Rotation});
}

TEST_F(Bodies, ForcesWaitForTheStepImpulsesDoNotAndDragDamps) {
    Body& crate = Crate("crate", kZero, {.mass = 2, .useGravity = false});
    // The force waits for a step: 100 N on 2 kg for 0.02 s gives 1 m/s, and only once although two
    // steps run. The impulse gives 6 / 2 = 3 m/s at once.
    crate.AddForce({100, 0, 0});
    crate.AddImpulse({0, 0, 6});
    EXPECT_EQ(crate.Velocity(), Vec3(0, 0, 3));
    Steps(2);
    EXPECT_EQ(crate.Velocity(), Vec3(1, 0, 3));
    // Drag divides the speed: 1 / (1 + 50 * 0.02) = 0.5. Subtracting 50 * 0.02 of the speed
    // instead would leave nothing.
    crate.SetDrag(50);
    Steps(1);
    EXPECT_EQ(crate.Velocity(), Vec3(0.5f, 0, 1.5f));

    crate.AddImpulseAt(kForward, crate.Self().Position() - kRight);
    EXPECT_GT(crate.AngularVelocity().y, 0.0f) << "a push on its left turns it right";
    crate.Self().SetActive(false);
    EXPECT_EQ(crate.Velocity(), kZero);
}

TEST_F(Bodies, RefuseWhatIsNotFinite) {
    Body& crate = Crate("crate", kZero, {.useGravity = false});
    // Each of these four calls is to be refused with one error, hence the count of 4 below, and
    // the crate must not move.
    crate.SetVelocity({NAN, 0, 0});
    crate.AddForce({0, kInfinity, 0});
    crate.AddImpulseAt(kUp, {NAN, 0, 0});
    crate.SetMass(0);
    Steps(2);
    EXPECT_EQ(crate.Self().Position(), kZero);
    EXPECT_EQ(Log::TakeErrors().size(), 4u);
}

TEST_F(Bodies, ACollisionNamesTheVeryColliderAndStaysThroughSleep) {
    Object& floor = Floor();
    auto& floorLog = floor.Add<ContactLog>();
    Object& table = Object::Create("table", At({0, 1.5f, 0}));
    table.AddChild("top", At(kUp)).Add<BoxCollider>();
    table.AddChild("foot").Add<BoxCollider>();
    table.Add<Body>({.mass = 10});
    auto& log = table.Add<ContactLog>();

    // The foot's underside starts at 1 m, so it lands at sqrt(2 * 9.81 * 1), about 4.4 m/s, and 10
    // kg at that speed need an impulse of 44. The floor's log must name the child "foot", not the
    // table that carries the body.
    Seconds(5);
    EXPECT_EQ(floorLog.events, Events{"hit foot"});
    EXPECT_NEAR(log.relativeVelocity.y, 4.4f, 0.3f);
    EXPECT_NEAR(log.impulse.y, 44.0f, 6.0f);
    // The normal points from the other collider towards the one who is told, so the two logs hold
    // opposite ones.
    EXPECT_EQ(log.point.normal, kUp);
    EXPECT_EQ(floorLog.point.normal, -kUp);
    // By now the table has long been at rest; a stay is still due in each step.
    log.stays = 0;
    Steps(10);
    EXPECT_EQ(log.stays, 10);

    // Lifting the table by hand parts it from the floor and lets it land again. Switching the
    // floor off sends no further "part floor", which is why the list ends with a hit.
    table.SetPosition({0, 1, 0});
    Seconds(4);
    floor.SetActive(false);
    Seconds(1);
    EXPECT_EQ(log.events, (Events{"hit floor", "part floor", "hit floor"}));
    EXPECT_LT(table.Position().y, -2.0f) << "it wakes when the floor goes";
}

TEST_F(Bodies, LayersThatDoNotMeetPassThroughEachOther) {
    Floor();
    Body& crate = Crate("crate", {0, 2, 0});
    // The ghost hangs 1 m below the crate. If it met the floor, the crate would come to rest at
    // 1.5 rather than 0.5.
    Object& ghost = crate.Self().AddChild("ghost", At(-kUp));
    ghost.SetLayer(12);
    ghost.Add<BoxCollider>();
    Physics::SetLayersMeet(12, 0, false);
    Seconds(2);
    EXPECT_NEAR(crate.Self().Position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, APersonCrossesSeamsAndAKerbWithoutTrippingAndStandsOnASlope) {
    std::vector<Vec2> profile;
    // A point every half metre puts a seam between triangles across the path that many times, all
    // at height 0. A kerb of 0.15 m and a slope of about 21 degrees follow.
    for (float z = -2; z <= 10; z += 0.5f) profile.push_back({z, 0});
    profile.insert(profile.end(), {{10.6f, 0.15f}, {20, 0.15f}, {30, 4}});
    Strip(profile);
    Body& person = Person(kZero);
    Steps(10);
    for (int step = 0; step < 200; ++step) {
        // The vertical speed is handed back unchanged, so that gravity and the ground still decide
        // it. 200 steps at 6 m/s make 24 m, which leaves 1.5 m to lose on the way.
        person.SetVelocity({0, person.Velocity().y, 6});
        Steps(1);
        if (person.Self().Position().z < 9.5f) {
            ASSERT_NEAR(person.Self().Position().y, 0.0f, 0.005f) << step;
        }
    }
    EXPECT_GT(person.Self().Position().z, 22.5f);

    const auto stand = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            person.SetVelocity({0, person.Velocity().y, 0});
            Steps(1);
        }
        return person.Self().Position();
    };
    // The first 50 steps let the person settle on the slope; the drift is measured over the 200
    // after them.
    const Vec3 stood = stand(50);
    EXPECT_LT(Distance(stand(200), stood), 0.02f);
}

TEST_F(Bodies, ASweptOneStopsAtAThinWall) {
    Box("wall", At({0, 0, 20}), {10, 10, 0.05f});
    Object& shell = Object::Create("shell");
    shell.Add<SphereCollider>({.radius = 0.1f});
    // At 170 m/s a step covers 3.4 m. Unswept, the shell would go from 17 to 20.4 and never touch
    // the wall of 0.05 m.
    shell.Add<Body>({.useGravity = false, .swept = true}).SetVelocity({0, 0, 170});
    auto& log = shell.Add<ContactLog>();
    Steps(20);
    EXPECT_LT(shell.Position().z, 20.0f);
    EXPECT_NEAR(log.relativeVelocity.z, -170.0f, 1.0f);
}

// A post in the path of a corner, far from the middle of its leading face; and a rail across the face above its
// middle, which lies off the line of every ball's centre and is met by their width alone.
TEST_F(Bodies, ASweptOneStopsAtAThinPostThatMeetsItsCorner) {
    const struct {
        Vec3 centre, size;
    } posts[] = {
        {{-0.8f, 0, 20}, {0.25f, 4, 0.25f}}, {{0.8f, 0, 20}, {0.25f, 4, 0.25f}}, {{0, 0.2f, 20}, {3, 0.2f, 0.1f}}};
    for (const auto& [centre, size] : posts) {
        Object& post = Box("post", At(centre), size);
        Object& slab = Box("slab", At({0, 0, 0}), {2, 0.7f, 4.4f});
        Body& body = slab.Add<Body>({.mass = 1300, .useGravity = false, .swept = true});
        body.SetVelocity({0, 0, 30});
        // The farthest point of the front face is kept, as a rebound would hide an overrun from a
        // check made at the end.
        float farthest = 0.0f;
        for (int step = 0; step < 60; ++step) {
            Steps(1);
            farthest = std::max(farthest, slab.Position().z + 2.2f);
        }
        EXPECT_LT(farthest, 20.2f) << centre.x << ", " << centre.y;
        slab.Destroy();
        post.Destroy();
    }
}

TEST_F(Bodies, NestedKinematicOnesRideAlongAndDynamicOnesGoTheirOwnWay) {
    Floor();
    Body& dropped = Crate("dropped", {5, 0.5f, 0});
    Body& carrier = Crate("carrier", {0, 5, 0}, {.useGravity = false});
    Body& rider = Crate("rider", {0, 7, 0}, {.kinematic = true});
    dropped.Self().SetParent(&carrier.Self());
    rider.Self().SetParent(&carrier.Self());
    // In 250 steps the carrier goes 10 m along z. The ray comes down there and must meet the
    // rider, who is above the carrier; the dropped crate stays where it lay although it is a
    // child.
    carrier.SetVelocity({0, 0, 2});
    Steps(250);
    EXPECT_LT(Distance(dropped.Self().Position(), {5, 0.5f, 0}), 0.02f);
    const auto hit = Physics::Raycast({0, 20, 10}, -kUp, 30);
    EXPECT_EQ(hit->collider->AttachedBody(), &rider);
}

TEST_F(Bodies, CollidersTurnStaticWhenTheirBodyGoes) {
    Floor();
    Body& crate = Crate("crate", {0, 3, 0});
    Object& object = crate.Self();
    // Only the body goes; the object and its collider stay at 3 m, with the upper face at 3.5, so
    // the top crate rests at 4. With a new body the lower one falls to 0.5 and the top one follows
    // to 1.5.
    crate.Destroy();
    Body& top = Crate("top", {0, 4.5f, 0});
    Seconds(2);
    EXPECT_NEAR(top.Self().Position().y, 4.0f, 0.05f);
    object.Add<Body>();
    Seconds(2);
    EXPECT_NEAR(top.Self().Position().y, 1.5f, 0.05f);
}

TEST_F(Bodies, AJointPinsAndLimitsUntilItIsDestroyed) {
    Body& post = Crate("post", kZero, {.kinematic = true});
    Body& arm = Crate("arm", {0, 0, 0.8f});
    arm.Self().SetParent(&post.Self());
    // The anchor, 0.8 m behind the arm's middle, falls on the post's origin. The arm sinks until
    // the upper limit of 30 degrees holds it, about 0.4 m down, so a height below -2 proves that
    // the joint is gone.
    auto& joint = arm.Self().Add<Joint>({.connected = post, .anchor = {0, 0, -0.8f}, .twistLow = -5, .twistHigh = 30});
    Seconds(3);
    EXPECT_NEAR(arm.Self().Euler().x, 30.0f, 2.0f);
    EXPECT_NEAR(arm.Self().ToWorld({0, 0, -0.8f}).Length(), 0.0f, 0.02f);
    joint.Destroy();
    Seconds(1.5f);
    EXPECT_LT(arm.Self().Position().y, -2.0f);
}

TEST(TwinRuns, OfATumblingHeapMatchExactly) {
    const auto run = [] {
        // Each run has a fresh engine, so nothing can carry over from the first to the second. The
        // places are copied out as plain floats before that engine ends.
        Engine engine;
        Object::Create("floor").Add<BoxCollider>({.size = {50, 1, 50}});
        std::vector<Object*> crates;
        for (int i = 0; i < 30; ++i) {
            crates.push_back(
                &Object::Create("crate", {{i % 3 * 0.7f, 2.0f + i, i % 2 * 0.4f}, Quat::Euler(i * 17, i * 31, 0)}));
            crates.back()->Add<BoxCollider>();
            crates.back()->Add<Body>();
        }
        for (int frame = 0; frame < 300; ++frame) engine.Frame();
        std::vector<float> places;
        for (const Object* crate : crates) places.insert(places.end(), {crate->Position().x, crate->Position().z});
        return places;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace Platform
