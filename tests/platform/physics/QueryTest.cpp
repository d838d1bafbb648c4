#include "PhysicsTest.h"
#include "platform/scene/Find.h"

namespace Platform {
namespace {

using Queries = PhysicsTest;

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
        Object& object = Object::Create("shape", {.scale = kOne * 2});
        add(object);
        object.SetPosition({0, 0, 500});
        const auto hit = Physics::Raycast(kZero, {0, 0, 3}, kInfinity);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 499.0f, 0.02f);
        EXPECT_LT(Angle(hit->normal, -kForward), 2.0f);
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
    EXPECT_EQ(NameOf(Physics::Raycast(above, -kUp, 20)), "strip");
    EXPECT_EQ(NameOf(Physics::Raycast(above, -kUp, 20, kAllLayers)), "prop");
    EXPECT_EQ(NameOf(Physics::Raycast(above, -kUp, 20, MaskOf(0), Triggers::Hit)), "zone");
    EXPECT_EQ(NameOf(Physics::Raycast(above, kUp, -20)), "nothing");
    EXPECT_EQ(NameOf(Physics::Raycast(above, kZero, 20)), "nothing");
}

TEST_F(Queries, ASphereCastLeavesOutWhatItStartsIn) {
    Box("start", At({0.7f, 0, 0}));
    Box("far", At({0, 0, 8}));
    Box("grazed", At({0.8f, 0, 4}));
    Box("missed", At({1.0f, 0, 6}));
    std::vector<RayHit> hits;
    Physics::SphereCastAll(kZero, 0.4f, kForward, 10, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(NameOf(hits[0]), "grazed");
    EXPECT_NEAR(hits[1].distance, 7.1f, 0.02f);
    EXPECT_NEAR(hits[1].point.z, 7.5f, 0.02f);
}

/// Enough scenery to be settled into a tree of its own, and what changes after that.
TEST_F(Queries, ARayFindsSettledSceneryAndWhatMovesOrGoesAfterwards) {
    Floor();
    for (int i = 0; i < 100; ++i) Box("post " + std::to_string(i), At({i % 10 * 4.0f, 0.5f, i / 10 * 4.0f}));
    const auto down = [](float x, float z) { return Physics::Raycast({x, 3, z}, -kUp, 10); };
    EXPECT_EQ(NameOf(down(8, 12)), "post 32");
    EXPECT_NEAR(down(8, 12)->point.y, 1.0f, 0.01f);
    EXPECT_EQ(NameOf(down(2, 2)), "floor");
    EXPECT_NEAR(down(2, 2)->point.y, 0.0f, 0.01f);

    Object& moved = *FindByName("post 32");
    moved.SetPosition({2, 1.5f, 2});
    EXPECT_EQ(NameOf(down(2, 2)), "post 32");
    EXPECT_NEAR(down(2, 2)->point.y, 2.0f, 0.01f);
    EXPECT_EQ(NameOf(down(8, 12)), "floor");
    FindByName("post 33")->SetActive(false);
    EXPECT_EQ(NameOf(down(12, 12)), "floor");
}

TEST_F(Queries, OverlapsComeInOrderOfCreation) {
    const std::vector inside{Box("a", At({2, 0, 0})).Get<Collider>(), Box("b", At({-2, 0, 0})).Get<Collider>()};
    Box("corner", At({2.2f, 0, 2.2f}));
    EXPECT_EQ(Physics::OverlapSphere(kZero, 2), inside);
    EXPECT_EQ(Physics::OverlapBox(kZero, {0.2f, 1, 3}, Quat::Yaw(90)), inside);
}

}  // namespace
}  // namespace Platform
