/*
 * Runs particle systems and a trail without drawing them, and checks their counts, bounds and
 * reported hits. Systems here start by themselves once active; Play and Stop are called where
 * their effect on a running system matters. HitLog sits on the same object as the system and
 * gathers what it struck.
 */
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/Trail.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Particles = EngineTest;

struct HitLog : Component {
    std::vector<std::string> names;
    std::vector<Vec3> points;

    void OnParticleHit(const ParticleHit& hit) override {
        // One call covers all points on one body in a frame, so three particles hitting a wall
        // together add one name and three points.
        names.push_back(hit.other.Self().name);
        points.insert(points.end(), hit.points.begin(), hit.points.end());
    }
};

Object& Wall(std::string name, float z, int layer) {
    Object& wall = Object::Create(std::move(name), At({0, 0, z}));
    wall.SetLayer(layer);
    wall.Add<BoxCollider>({.size = {10, 10, 0.1f}});
    return wall;
}

TEST_F(Particles, HitThinWallsOfTheirMaskWithNothingDrawnButNeverTheirOwner) {
    Object& owner = Wall("Owner", 1, 9);
    Wall("Other layer", 5, 3);
    Wall("Target", 10, 9);
    Object& gun = Object::Create("Gun");
    // The owner's wall is on the struck layer too, so only this kinship spares it.
    gun.SetParent(&owner);
    auto& log = gun.Add<HitLog>();
    // At 90 m/s a particle covers 1.5 m a frame, 15 times the thickness of a wall, so its whole
    // path must be tested and not just its positions. The near face of the target is at 10 - 0.05
    // = 9.95.
    auto& system = gun.Add<ParticleSystem>(ParticleStyle{.burst = 3, .speed = {90, 90}, .collidesWith = MaskOf(9)});
    Seconds(0.5f);
    EXPECT_EQ(log.names, std::vector<std::string>{"Target"});
    ASSERT_EQ(log.points.size(), 3u);
    EXPECT_NEAR(log.points[0].z, 9.95f, 0.02f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, BornInsideABodyHitItAtOnceAndGoNoFurther) {
    Object& body = Object::Create("Body", At({0, 0, 1}));
    body.SetLayer(9);
    body.Add<CapsuleCollider>({.radius = 0.4f, .height = 1.8f});
    Wall("Behind", 10, 9);
    // This is 0.1 m from the capsule's axis and so inside its radius of 0.4. Two frames at 20 m/s
    // cover 0.67 m, enough to leave the body if birth inside it went unnoticed.
    Object& gun = Object::Create("Gun", At({0, 0, 1.1f}));
    auto& log = gun.Add<HitLog>();
    auto& system = gun.Add<ParticleSystem>(ParticleStyle{.burst = 3, .speed = {20, 20}, .collidesWith = MaskOf(9)});
    Frames(2);
    EXPECT_EQ(log.names, std::vector<std::string>{"Body"});
    EXPECT_EQ(log.points.size(), 3u);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(Particles, APooledEffectBurstsOnceAndWhereItIsPutAfterBeingSwitchedOn) {
    Object& effect = Object::Create("Effect");
    effect.SetActive(false);
    auto& system = effect.Add<ParticleSystem>(ParticleStyle{.burst = 5});
    effect.SetActive(true);
    effect.SetPosition({30, 0, 0});
    // Activation has already started the system. A second burst would give 10 particles, and one
    // released on activation would sit at the origin.
    system.Play();
    Frames(2);
    EXPECT_EQ(system.ParticleCount(), 5);
    EXPECT_EQ(system.WorldBounds().Centre(), (Vec3{30, 0, 0}));
}

TEST_F(Particles, KeepTheirRateWhenPlayedEveryFrameAndDieOutBelowAStop) {
    const ParticleStyle stream{.rate = 20, .life = {2, 2}};
    Object& jet = Object::Create("Jet");
    auto& leading = jet.Add<ParticleSystem>(stream);
    auto& below = jet.AddChild("Smoke").Add<ParticleSystem>(stream);
    for (int frame = 0; frame < 60; ++frame) {
        // Playing a running system must not restart its emission: one second at 20 a second gives
        // 20 particles.
        leading.Play();
        Frames(1);
    }
    leading.Stop();
    // The stop reaches the child as well. After 0.5 s the oldest particle is 1.5 s old, so all 20
    // still live; 2 s later even the youngest has passed its life of 2 s.
    Seconds(0.5f);
    EXPECT_NEAR(below.ParticleCount(), 20, 1);
    Seconds(2);
    EXPECT_EQ(below.ParticleCount(), 0);
}

TEST_F(Particles, ATrailCoversTheLastStretchAndForgetsItWhenCleared) {
    Object& shell = Object::Create("Shell");
    auto& trail = shell.Add<Trail>();
    // Without width the bounds are those of the path alone. At 1 m a frame, 30 m are the last half
    // second.
    trail.width = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        shell.SetPosition(shell.Position() + kForward);
        Frames(1);
    }
    EXPECT_NEAR(trail.WorldBounds().Size().z, 30.0f, 1.5f);
    // Cleared before the jump, or the trail would stretch from z 120 back to the origin.
    trail.Clear();
    shell.SetPosition(kZero);
    Frames(2);
    EXPECT_EQ(trail.WorldBounds().Size(), kZero);
}

}  // namespace
}  // namespace Platform
