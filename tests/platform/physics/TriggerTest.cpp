/*
 * Checks which pairs of colliders report trigger contacts, which objects hear of them, and when. A
 * ContactLog on the trigger or the visitor gathers the events while the fixture runs steps; the
 * expected lists are exact, so an extra or a repeated event fails as well. At least one side needs
 * a body for anything to be reported.
 */
#include "PhysicsTest.h"

namespace Platform {
namespace {

using TriggerPairs = PhysicsTest;

TEST_F(TriggerPairs, NeedABodyOnEitherSide) {
    const struct {
        const char* name;
        bool hasBody, kinematic, trigger, seen;
    } cases[] = {{"dynamic", true, false, false, true},
                 {"kinematic", true, true, false, true},
                 {"handle", true, true, true, true},
                 {"static", false, false, false, false},
                 {"volume", false, false, true, false}};
    // The sea's surface is at 5, and it is wide enough for visitors far from its middle.
    auto& log = Box("sea", {}, {3000, 10, 3000}, true).Add<ContactLog>();
    for (const auto& c : cases) {
        log.events.clear();
        Object& visitor = Box(c.name, At({900, 5.6f, -700}), kOne, c.trigger);
        if (c.hasBody) visitor.Add<Body>({.useGravity = false, .kinematic = c.kinematic});
        // The visitor reaches half a metre below its position: at 5.55 it is still clear by 0.05,
        // at 5.45 it has dipped in, at 6 it is out again. The event counts therefore run 0, 1, 1,
        // 2, or stay 0 for a pair without a body.
        for (const float height : {5.55f, 5.45f, 0.0f, 6.0f}) {
            visitor.SetPosition(visitor.Position().WithY(height));
            Steps(2);
            EXPECT_EQ(log.events.size(), !c.seen || height == 5.55f ? 0u : (height == 6.0f ? 2u : 1u))
                << c.name << height;
        }
        visitor.SetActive(false);
    }
}

TEST_F(TriggerPairs, TestShapesNotBounds) {
    Object& ball = Object::Create("ball");
    ball.Add<SphereCollider>({.radius = 2, .trigger = true});
    auto& log = ball.Add<ContactLog>();
    // The nearest edge, at 1.6, 1.6, is 2.26 m from the ball's middle and so outside its radius of
    // 2, though the bounds overlap. The side crate's face at 1.9 is inside.
    Crate("corner", {2.1f, 2.1f, 0}, {.kinematic = true});
    Crate("side", {2.4f, 0, 0}, {.kinematic = true});
    Steps(2);
    EXPECT_EQ(log.events, Events{"enter side"});
}

TEST_F(TriggerPairs, ReachTheColliderAndItsNearestBodyEvenWhenDisabled) {
    Body& car = Crate("car", {0, 0, -5}, {.kinematic = true});
    Object& rider = car.Self().AddChild("rider");
    rider.Add<Body>({.kinematic = true});
    // Five metres ahead of the car, the hand is in the zone at the origin while the car's own box
    // stays clear of it.
    Object& hand = rider.AddChild("hand", At({0, 0, 5}));
    hand.Add<SphereCollider>();
    auto& carLog = car.Self().Add<ContactLog>();
    auto& riderLog = rider.Add<ContactLog>();
    auto& handLog = hand.Add<ContactLog>();
    handLog.SetEnabled(false);
    Box("zone", {}, kOne, true);
    Steps(200);
    EXPECT_EQ(handLog.events, Events{"enter zone"});
    // The body nearest above the collider hears of it, the car farther up does not. 200 stays in
    // 200 steps means that the step of the enter counts too.
    EXPECT_EQ(riderLog.stays, 200);
    EXPECT_EQ(carLog.events, Events{});
}

TEST_F(TriggerPairs, SendNoExitForADisabledColliderAndAFreshEnterAfterwards) {
    auto& log = Box("zone", {}, kOne * 5, true).Add<ContactLog>();
    Object& crate = Crate("crate", kZero, {.useGravity = false}).Self();
    Steps(2);
    // Off and on again between two steps leaves no exit, but the pair starts afresh and enters a
    // second time. Destroying the crate is just as silent.
    crate.Need<Collider>().SetEnabled(false);
    crate.Need<Collider>().SetEnabled(true);
    Steps(2);
    crate.Destroy();
    Steps(3);
    EXPECT_EQ(log.events, (Events{"enter crate", "enter crate"}));
}

TEST_F(TriggerPairs, OnABodyWeighNothingAndFeelTheGround) {
    Strip({{-5, 0}, {5, 0}});
    Body& crate = Crate("crate", {0, 0.5f, 0});
    // The feeler's underside is at -0.3, so it cuts the strip's surface. Three metres to one side,
    // it would shift the centre of mass or prop up the crate if it counted as solid.
    Object& feeler = crate.Self().AddChild("feeler", At({3, -0.3f, 0}));
    feeler.Add<BoxCollider>({.trigger = true});
    auto& log = feeler.Add<ContactLog>();
    Seconds(1);
    EXPECT_EQ(crate.CentreOfMass(), kZero);
    EXPECT_NEAR(crate.Self().Position().y, 0.5f, 0.02f);
    EXPECT_EQ(log.events, Events{"enter strip"});
}

}  // namespace
}  // namespace Platform
