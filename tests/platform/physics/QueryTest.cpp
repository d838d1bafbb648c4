/*
 * Checks what rays, sphere casts and overlaps report: which collider or piece, how far off, and in
 * what order. Scenes are built and then queried without running a step, so a query must see
 * objects where they have just been put, moved or switched off. Hits are compared by object name
 * or by piece index, with distances worked out from the sizes of the shapes.
 */
#include "PhysicsTest.h"
#include "platform/scene/Find.h"

namespace Platform {
namespace {

using Queries = PhysicsTest;

// A single hit converts to the optional, so this also serves the entries of a cast's list.
std::string NameOf(const std::optional<RayHit>& hit) {
    return hit ? hit->collider->Self().name : "nothing";
}

TEST_F(Queries, ARayFindsEachShapeWhereItIsNowAndIgnoresItFromInside) {
    const std::function<void(Object&)> shapes[] = {
        [](Object& object) { object.Add<BoxCollider>(); },
        [](Object& object) { object.Add<SphereCollider>(); },
        [](Object& object) { object.Add<CapsuleCollider>({.radius = 0.2f, .height = 1, .axis = 2}); },
    };
    for (const auto& add : shapes) {
        // At double scale each shape reaches 1 m towards the ray: the unit box, the default
        // sphere, and the capsule of height 1 lying along z. Hence 500 - 1 = 499.
        Object& object = Object::Create("shape", {.scale = kOne * 2});
        add(object);
        object.SetPosition({0, 0, 500});
        // The direction is 3 long, yet the distance must come out in metres, not in multiples of
        // it.
        const auto hit = Physics::Raycast(kZero, {0, 0, 3}, kInfinity);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 499.0f, 0.02f);
        EXPECT_LT(Angle(hit->normal, -kForward), 2.0f);
        // The start at 500.5 is inside the shape, which runs from 499 to 501, so the shape is not
        // met. The ray after it ends 1 m short.
        EXPECT_FALSE(Physics::Raycast({0, 0, 500.5f}, -kForward, 10));
        EXPECT_FALSE(Physics::Raycast(kZero, kForward, 498));
        object.SetActive(false);
    }
}

TEST_F(Queries, ARayHeedsMasksTriggersAndLength) {
    Box("prop", At({0, 8, 0})).SetLayer(2);
    Box("zone", At({0, 5, 0}), kOne, true);
    Strip({{-5, 0}, {5, 0}});
    const Vec3 above{0, 10, 0};
    // From above come the prop at 8, the zone at 5 and the strip at 0. By default the prop's layer
    // and the trigger are both passed over; the next two calls let in one of them each.
    EXPECT_EQ(NameOf(Physics::Raycast(above, -kUp, 20)), "strip");
    EXPECT_EQ(NameOf(Physics::Raycast(above, -kUp, 20, kAllLayers)), "prop");
    EXPECT_EQ(NameOf(Physics::Raycast(above, -kUp, 20, MaskOf(0), Triggers::Hit)), "zone");
    // A negative length does not turn the ray round, or this one would meet the strip below. A
    // zero direction finds nothing either.
    EXPECT_EQ(NameOf(Physics::Raycast(above, kUp, -20)), "nothing");
    EXPECT_EQ(NameOf(Physics::Raycast(above, kZero, 20)), "nothing");
}

TEST_F(Queries, ASphereCastLeavesOutWhatItStartsIn) {
    Box("start", At({0.7f, 0, 0}));
    Box("far", At({0, 0, 8}));
    Box("grazed", At({0.8f, 0, 4}));
    Box("missed", At({1.0f, 0, 6}));
    std::vector<RayHit> hits;
    // The sphere's side passes at x = 0.4. The near faces of the boxes lie at 0.2 for "start",
    // which it already overlaps, at 0.3 for "grazed" and at 0.5 for "missed".
    Physics::SphereCastAll(kZero, 0.4f, kForward, 10, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(NameOf(hits[0]), "grazed");
    // The far box begins at 7.5, and the sphere's centre stops its radius short of that: 7.5 - 0.4
    // = 7.1. The point is on the surface, not at the centre.
    EXPECT_NEAR(hits[1].distance, 7.1f, 0.02f);
    EXPECT_NEAR(hits[1].point.z, 7.5f, 0.02f);
}

// Each box of a set is met as a box of its own would be, wherever its object stands; two sets may share one list.
TEST_F(Queries, TheBoxesOfASetAreMetEachAsABoxOfItsOwn) {
    // The index in this list is the piece that a hit reports. The first four repeat the boxes of
    // the sphere cast test above; the last is long and turned.
    const auto boxes =
        std::make_shared<const std::vector<Pose>>(std::vector<Pose>{{{0.7f, 0, 0}, {}, kOne},
                                                                    {{0, 0, 8}, {}, kOne},
                                                                    {{0.8f, 0, 4}, {}, kOne},
                                                                    {{1.0f, 0, 6}, {}, kOne},
                                                                    {{0, 0, 12}, Quat::Yaw(45), {1, 1, 4}}});
    Object& set = Object::Create("set", At({0, 0, 100}));
    set.Add<BoxSetCollider>({.boxes = boxes, .trigger = true});
    Object::Create("twin", At({0, 0, 200})).Add<BoxSetCollider>({.boxes = boxes, .trigger = true});
    for (const float z : {100.0f, 200.0f}) {
        SCOPED_TRACE(z);
        const Vec3 start{0, 0, z};
        std::vector<RayHit> hits;
        Physics::SphereCastAll(start, 0.4f, kForward, 20, hits);
        EXPECT_TRUE(hits.empty()) << "it is a trigger";
        Physics::SphereCastAll(start, 0.4f, kForward, 20, hits, kDefaultQueryMask, Triggers::Hit);
        ASSERT_EQ(hits.size(), 3u) << "it leaves out the box that it starts in and the one that it misses";
        // Hits come by distance, not by index: the grazed box at 4, the far one at 8, then the
        // long one.
        EXPECT_EQ(hits[0].piece, 2);
        EXPECT_EQ(hits[1].piece, 1);
        EXPECT_NEAR(hits[1].point.z, z + 7.5f, 0.02f);
        EXPECT_EQ(hits[2].piece, 4);
        // Turned by 45 degrees, the long box meets the sphere on a slanting side.
        EXPECT_NEAR(hits[2].point.z, z + 11.01f, 0.05f);
        // Turned by 45 degrees, the sides of 1 and 4 span (1 + 4) * 0.707 = 3.54. The whole set
        // runs from -0.5, the back of the first box, to 12 + 1.77, which makes 14.27.
        EXPECT_NEAR(hits[2].collider->PieceBounds(4).Size().x, 3.54f, 0.01f);
        EXPECT_NEAR(hits[2].collider->PieceBounds(-1).Size().z, 14.27f, 0.01f) << "the whole";

        // A ray from within one box meets the next; the nearest box is the one that counts.
        const auto ray = Physics::Raycast(start + kRight * 0.7f, kForward, 20, kDefaultQueryMask, Triggers::Hit);
        ASSERT_TRUE(ray);
        EXPECT_EQ(ray->piece, 2);
        EXPECT_NEAR(ray->distance, 3.5f, 0.02f);
        EXPECT_FALSE(Physics::Raycast(start + kRight * 0.7f, kForward, 20));

        // The sphere sits between the boxes at 4 and 6, half a metre from each, and reaches 0.6.
        // The query by pieces lists both, the one by colliders names their set once.
        const auto touched = Physics::OverlapSpherePieces(start + Vec3{0.9f, 0, 5}, 0.6f, kAllLayers, Triggers::Hit);
        ASSERT_EQ(touched.size(), 2u);
        EXPECT_EQ(touched[0].piece, 2);
        EXPECT_EQ(touched[1].piece, 3);
        EXPECT_EQ(Physics::OverlapSphere(start + Vec3{0.9f, 0, 5}, 0.6f, kAllLayers, Triggers::Hit).size(), 1u);
    }
    // It follows its object, scale and all.
    set.SetLocalPose({{0, 0, -100}, Quat::Yaw(180), kOne * 2});
    // Turned round and doubled, the box 8 m ahead of the set now lies 16 m behind -100 and is 1 m
    // deep on either side of its middle, so the face towards the ray is at -115.
    const auto back = Physics::Raycast({0, 0, -80}, -kForward, 50, kDefaultQueryMask, Triggers::Hit);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->piece, 1);
    EXPECT_NEAR(back->point.z, -100 - 16 + 1, 0.02f);
}

/// Enough scenery to be settled into a tree of its own, and what changes after that.
TEST_F(Queries, ARayFindsSettledSceneryAndWhatMovesOrGoesAfterwards) {
    Floor();
    // Integer division makes rows of ten, 4 m apart: post 32 stands at x = 8, z = 12. The point 2,
    // 2 lies between posts, where only the floor is met.
    for (int i = 0; i < 100; ++i) Box("post " + std::to_string(i), At({i % 10 * 4.0f, 0.5f, i / 10 * 4.0f}));
    const auto down = [](float x, float z) { return Physics::Raycast({x, 3, z}, -kUp, 10); };
    EXPECT_EQ(NameOf(down(8, 12)), "post 32");
    EXPECT_NEAR(down(8, 12)->point.y, 1.0f, 0.01f);
    EXPECT_EQ(NameOf(down(2, 2)), "floor");
    EXPECT_NEAR(down(2, 2)->point.y, 0.0f, 0.01f);

    Object& moved = *FindByName("post 32");
    // No step runs between the move and the queries: the post must be found at its new place and
    // no longer at its old one.
    moved.SetPosition({2, 1.5f, 2});
    EXPECT_EQ(NameOf(down(2, 2)), "post 32");
    EXPECT_NEAR(down(2, 2)->point.y, 2.0f, 0.01f);
    EXPECT_EQ(NameOf(down(8, 12)), "floor");
    FindByName("post 33")->SetActive(false);
    EXPECT_EQ(NameOf(down(12, 12)), "floor");
}

TEST_F(Queries, OverlapsComeInOrderOfCreation) {
    const std::vector inside{Box("a", At({2, 0, 0})).Get<Collider>(), Box("b", At({-2, 0, 0})).Get<Collider>()};
    // Its nearest edge is at 1.7, 1.7, which is 2.4 m away and outside the sphere of 2, though
    // their bounding boxes overlap.
    Box("corner", At({2.2f, 0, 2.2f}));
    EXPECT_EQ(Physics::OverlapSphere(kZero, 2), inside);
    // The turn lays the long side along x. Unturned, the box would reach only 0.2 that way and
    // miss both.
    EXPECT_EQ(Physics::OverlapBox(kZero, {0.2f, 1, 3}, Quat::Yaw(90)), inside);
}

}  // namespace
}  // namespace Platform
