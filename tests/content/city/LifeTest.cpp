#include "content/city/Life.h"

#include "content/city/plan/Levels.h"
#include "content/vehicles/Handling.h"
#include "core/camera/ObstacleProbe.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/hub/ObjectPooler.h"
#include "core/hub/Tag.h"
#include "core/services/AudioManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Find.h"
#include "support/EngineTest.h"
#include "vehicles/car/CarPhysics.h"

namespace Corvid::Content::City {
namespace {

/// The living island with a saloon for a player, and just enough of the game's hubs round it.
class LivingIsland : public EngineTest {
protected:
    LivingIsland() {
        const Wiring wiring;
        Object& hubs = Object::Create("Hubs");
        hubs.SetActive(false);
        GameManager::instance = &hubs.Add<GameManager>();
        AudioManager::inst = &hubs.Add<AudioManager>();
        ObjectPooler& pooler = Object::Create("Pools").Add<ObjectPooler>();
        pooler.poolTransform = &pooler.Self();
        for (const char* tag : {kHydrantEffect, kLitterEffect, kSplinterEffect})
            pooler.pools.push_back({[](Object&) {}, tag});
        car = &Object::Create("Car", At(kUp * kStreetLevel));
        car->tag = Tag::kVehicle;
        BuildChassis(*car, HandlingOf(CarKind::Saloon));
        GameManager::instance->player = car;
        scenery = BuildAtOnce();
        Enliven(scenery);
    }

    /// Rolls the car along +x at something that stands on a pavement which runs that way.
    void RunInto(const Object& thing, float speed) {
        car->Place(thing.Position() - kRight * 5.0f, Quat::Yaw(90.0f));
        Frames(3);
        car->Need<Body>().SetVelocity(kRight * speed);
        Seconds(0.3f);
    }

    static bool IsOnTheAvenue(const Ref<Object>& thing) {
        return std::abs(thing->Position().z) < 10.0f && thing->Position().x > 0.0f;
    }

    Scenery scenery;
    Ref<Object> car;
};

TEST_F(LivingIsland, AFastCarFellsATreeAndIsNotStoppedByIt) {
    const Ref<Object> tree = *std::ranges::find_if(scenery.trees, IsOnTheAvenue);
    const Vec3 root = tree->Position();
    RunInto(*tree, 25.0f);
    EXPECT_GT(car->Need<Body>().Velocity().x, 18.0f);
    Seconds(0.6f);
    EXPECT_GT(Distance(tree->Position(), root), 1.0f);
}

TEST_F(LivingIsland, CamerasKeepOutOfTrunksLeavesAndAwningsThatNothingElseMeets) {
    const Ref<Object> tree = *std::ranges::find_if(scenery.trees, IsOnTheAvenue);
    const Vec3 head = tree->Position() + Vec3{-1.2f, 1.8f, 0};
    ObstacleProbe probe;
    // From his head to a camera 3 m behind him, past the trunk and then away from it.
    EXPECT_GT(probe.PullIn(head, head + kRight * 3.0f, 0.4f, *car), 1.5f);
    EXPECT_EQ(probe.PullIn(head, head - kRight * 3.0f, 0.4f, *car), 0.0f);

    // The stops of a tree's crown, and of a part of the city, each go in one collider: their boxes, in the world.
    std::optional<Pose> leaves;
    std::optional<Pose> awning;
    for (const BoxSetCollider* stops : FindAllByType<BoxSetCollider>()) {
        const Object& self = stops->Self();
        if (self.Layer() != Layer::kCameraStops) continue;
        for (const Pose& box : *stops->GetShape().boxes) {
            const Pose placed = self.WorldPose() * box;
            if (self.Parent() == &tree->Child(0)) leaves = placed;
            // Its drop from the wall to the hem, and a margin above and below.
            if (std::abs(box.scale.y - 1.11f) < 0.01f) awning = Pose{placed.position, placed.rotation};
        }
    }
    ASSERT_TRUE(leaves && awning);
    // A camera that rises into the crown, or from the pavement under an awning.
    EXPECT_GT(probe.PullIn(head, leaves->position, 0.4f, *car), 0.5f);
    EXPECT_GT(probe.PullIn(awning->ToOuter({0, -0.9f, -3.0f}), awning->position, 0.4f, *car), 0.5f);

    // Nothing else sees them: a ray down through the leaves meets the ground.
    const auto below = Physics::Raycast(leaves->position + kUp * 5.0f, -kUp, 20.0f);
    ASSERT_TRUE(below);
    EXPECT_LT(below->point.y, tree->Position().y + 0.5f);
}

// A felled tree is debris. Its wood and leaves, lying across the street or over the car, must not pull a chase camera
// down onto the roof the way a wall would.
TEST_F(LivingIsland, AFelledTreeNoLongerStopsTheCameras) {
    const Ref<Object> tree = *std::ranges::find_if(scenery.trees, IsOnTheAvenue);
    RunInto(*tree, 25.0f);
    Seconds(3.0f);
    ASSERT_GT(Angle(tree->Up(), kUp), 60.0f) << "it did not fall";
    // Across the middle of the trunk, wherever it has come to lie.
    const Vec3 middle = tree->ToWorld(kUp * 1.8f);
    const Vec3 across = Cross(tree->Up(), kUp).Normalized() * 3.0f;
    ObstacleProbe probe;
    EXPECT_EQ(probe.PullIn(middle + across, middle - across, 0.35f, *car), 0.0f);
}

TEST_F(LivingIsland, AFastCarScattersStreetFurniture) {
    const Ref<Object> thing =
        std::ranges::find_if(scenery.breakables, IsOnTheAvenue, [](const auto& entry) { return entry.second; })->second;
    RunInto(*thing, 25.0f);
    EXPECT_GT(car->Need<Body>().Velocity().x, 18.0f);
    EXPECT_GT(Distance(thing->Child(0).Position(), thing->Position()), 1.0f);
}

// A car on the sand beside the pier runs along its railing, past a bench that stands on the deck just inside.
TEST_F(LivingIsland, ACarOutsideARailingLeavesTheBenchBehindItWhole) {
    constexpr Vec2 kPierBench{26.5f, -484.3f};
    const Ref<Object> bench =
        std::ranges::min(scenery.breakables, {}, [&](const auto& entry) {
            return entry.first == Breakable::Bench ? Distance(Plan(entry.second->Position()), kPierBench) : kInfinity;
        }).second;
    ASSERT_LT(Distance(Plan(bench->Position()), kPierBench), 1.0f);
    // It faces into the pier; the railing runs 0.8 m behind it.
    const Vec3 out = -bench->Forward().Flat().Normalized(), along = Cross(kUp, out);
    const float beside = 0.8f + 0.2f + 0.5f * HandlingOf(CarKind::Saloon).size.x;
    car->Place(bench->Position() + out * beside - along * 8.0f + kUp * 0.3f, Quat::Look(along));
    Frames(3);
    car->Need<Body>().SetVelocity(along * 12.0f);
    Seconds(2.0f);
    ASSERT_GT(Dot(car->Position() - bench->Position(), along), 1.0f) << "the car never came past it";
    EXPECT_GT(Dot(car->Position() - bench->Position(), out), 1.0f) << "the car got through the railing";
    EXPECT_EQ(bench->Child(0).Get<Body>(), nullptr) << "the bench broke";
}

TEST_F(LivingIsland, NothingFliesPastTheBorder) {
    car->SetPosition({kWorldBorder - 5.0f, 120.0f, 0.0f});
    car->Need<Body>().SetVelocity(kRight * 60.0f);
    Seconds(1.0f);
    EXPECT_NEAR(car->Position().x, kWorldBorder, 2.0f);
}

}  // namespace
}  // namespace Corvid::Content::City
