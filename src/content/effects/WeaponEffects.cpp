/*
 * Builds hits, blasts, muzzle flashes, the flame jet and the flying rounds of the gunship. The
 * recipes at the top take a scale, a rate or a speed, and the Add functions adjust copies of them
 * and pass them to AddLayers. Order in those lists matters, since the first layer is the one
 * returned and the one WithFlash lights. The muzzle flash and the flame jet wait to be played; the
 * others start when their object is switched on.
 */
#include "content/effects/Layering.h"
#include "core/hub/Layer.h"
#include "platform/effects/Trail.h"

namespace Corvid::Content {
namespace {

constexpr Color kBloodRed = Color::Hex(0xC8202C);
// Flames, rounds and the rocket's smoke share this mask, so they collide with the same layers.
constexpr LayerMask kTargets = MaskOf(Layer::kScenery, Layer::kPeople, Layer::kFriends, Layer::kVehicles);

constexpr float kGunshipRocketSpeed = 45.0f;
constexpr float kGunshipRocketLife = 5.0f;

/// The tongue of fire in front of a barrel.
ParticleStyle MuzzleTongue(float size, float seconds) {
    // Derived so that a tongue travels half to all of its size within its life. A size of 1.5 over
    // 0.12 seconds gives speeds of 6.25 to 12.5, and so 0.75 to 1.5 of travel.
    const float speed = 0.5f * size / seconds;
    return {.burst = 2,
            .cone = 4.0f,
            .speed = {speed, 2.0f * speed},
            .life = {seconds, seconds},
            .local = true,
            .size = {0.7f * size, size},
            .colors = {{0.0f, kFireWhite, 0.65f}, {1.0f, kFireYellow, 0.65f}},
            .pictures = Pictures(Shape::Flame),
            .facing = Facing::Flight,
            .length = 2.2f};
}

ParticleStyle Fireball(float scale) {
    // At a scale of 1 the puffs are up to 3.8 wide and last at most 0.9 seconds. The white and the
    // opacity passed here are replaced by the colour keys below.
    ParticleStyle style = Cloud(15, 19.0f * scale, 80.0f, 3.8f * scale, 0.6f + 0.3f * scale, kWhite, 1.0f);
    // Lowers the shortest life from 0.54 to 0.378 seconds at a scale of 1, so the ball breaks up
    // gradually.
    style.life.least *= 0.7f;
    style.upwards = true;
    style.drag = 6.0f;
    style.gravity = -9.0f;
    style.colors = {{0.0f, kFireWhite, 0.7f},
                    {0.16f, kFireYellow, 0.55f},
                    {0.42f, kFireOrange, kShining},
                    {0.68f, kFireRed.WithAlpha(0.9f), kShining},
                    {1.0f, kSoot.WithAlpha(0.0f), 0.2f}};
    return style;
}

/// The heart of the fireball, which stays hot while the rest turns red.
ParticleStyle FireballCore(float scale) {
    // The smaller scale shortens the life as well as the size: at a scale of 1 the core lasts up
    // to 0.78 seconds, against 0.9 for the ball around it.
    ParticleStyle style = Fireball(0.6f * scale);
    style.burst = 6;
    style.gravity = -14.0f;
    style.growth = {{0.0f, 0.4f}, {0.3f, 1.1f}, {1.0f, 0.5f}};
    style.colors = {{0.2f, kFireWhite, 0.65f}, {0.6f, kFireYellow, 0.6f}, {1.0f, kFireOrange.WithAlpha(0.0f), 0.6f}};
    return style;
}

ParticleStyle BlastSmoke(float scale) {
    // Smoke outlasts the fire. At a scale of 1 it lives 1.17 to 1.95 seconds, while the fireball
    // is gone after 0.9.
    ParticleStyle style = Cloud(11, 14.0f * scale, 75.0f, 5.0f * scale, 0.4f + 1.55f * scale, kSoot, 1.0f);
    style.upwards = true;
    style.growth = Billowing(0.15f);
    style.gravity = -6.0f;
    // Starting transparent leaves the first moments to the fireball; the soot is thickest at 15%
    // of the life.
    style.colors = {{0.0f, kFireRed.WithAlpha(0.0f), kShining},
                    {0.15f, kSoot.WithAlpha(0.95f)},
                    {0.55f, Lerp(kSoot, kSmoke, 0.5f).WithAlpha(0.75f)},
                    {1.0f, kSmoke.WithAlpha(0.0f)}};
    return style;
}

ParticleStyle Ring(float size, float seconds, Color color) {
    // One flat ring that rises at 0.6, or 0.3 in the half second AddBlast gives it, which lifts it
    // clear of the ground.
    return {.burst = 1,
            .upwards = true,
            .speed = {0.6f, 0.6f},
            .life = {seconds, seconds},
            .size = {size, size},
            .growth = Billowing(0.1f),
            .colors = Fading(color, 0.7f, 0.3f),
            .pictures = Pictures(Shape::Ring),
            .facing = Facing::Ground};
}

ParticleSystem& AddBlast(Object& object, float scale) {
    // Spark speed grows with the square root of the scale, so big blasts do not fling sparks too
    // far. A scale of 1.6 gives 35 sparks at up to about 26.6.
    ParticleStyle sparks = Sparks(RoundToInt(22.0f * scale), 21.0f * std::sqrt(scale), 85.0f, kFireOrange);
    sparks.upwards = true;
    ParticleStyle debris = Debris(RoundToInt(8.0f * scale), 11.0f, 0.3f * scale, ChunkMesh(), kSoot);
    // Debris sets a fixed life, so it is replaced here to let the pieces of a bigger blast last
    // longer.
    debris.life = {1.2f * scale, 1.8f * scale};
    auto& system = AddLayers(object, {StarFlash(8.5f * scale, 0.13f), sparks, FireballCore(scale), Fireball(scale),
                                      BlastSmoke(scale), Ring(12.0f * scale, 0.5f, kDust), debris});
    return WithFlash(system, 14.0f * scale, 0.7f * scale);
}

ParticleStyle FlameStream(float rate) {
    // Puffs start at 8% of their size and reach it at the end of their life, which shapes the
    // stream into a cone that is narrow at the nozzle.
    return {.rate = rate,
            .cone = 3.5f,
            .speed = {15.0f, 18.0f},
            .inherit = 0.7f,
            .life = {0.6f, 0.75f},
            .gravity = -2.5f,
            .drag = 0.9f,
            .collidesWith = kTargets,
            .size = {1.2f, 1.8f},
            .growth = {{0.0f, 0.08f}, {0.3f, 0.42f}, {1.0f, 1.0f}},
            .colors = Burning(),
            .pictures = Pictures(Shape::Puff),
            .spin = 200.0f};
}

/// One bright streak that flies straight ahead.
ParticleStyle Round(float speed, float seconds, float size) {
    // Speed times life sets the range: 85 for 1.6 seconds carries a tracer 136, and 45 for 5
    // seconds carries the rocket 225.
    return {.burst = 1,
            .speed = {speed, speed},
            .life = {seconds, seconds},
            .collidesWith = kTargets,
            .size = {size, size},
            .colors = {{0.0f, kFireYellow, 0.6f}},
            .pictures = Pictures(Shape::Drop),
            .facing = Facing::Flight,
            .stretch = 0.035f};
}

}  // namespace

ParticleSystem& AddBulletHit(Object& object) {
    return AddLayers(object,
                     {StarFlash(0.4f, 0.06f), Sparks(6, 6.0f, 55.0f), Cloud(3, 2.2f, 25.0f, 0.6f, 0.7f, kDust, 0.75f)});
}

ParticleSystem& AddBlood(Object& object) {
    // Only the count, the spread and the way sparks fly are wanted here; colour, life and size are
    // replaced to make dark drops.
    ParticleStyle drops = Sparks(9, 3.8f, 60.0f);
    drops.colors = {{0.0f, kBloodRed, 0.15f}};
    drops.life = {0.3f, 0.55f};
    drops.size = {0.04f, 0.07f};
    ParticleStyle mist = Cloud(6, 3.0f, 65.0f, 0.42f, 0.4f, kBloodRed, 0.8f);
    // Positive gravity makes the mist sink, where Cloud would let it rise.
    mist.gravity = 2.0f;
    return AddLayers(object, {drops, mist});
}

ParticleSystem& AddExplosion(Object& object) {
    return AddBlast(object, 1.0f);
}

ParticleSystem& AddBigExplosion(Object& object) {
    return AddBlast(object, 1.6f);
}

ParticleSystem& AddMuzzleFlash(Object& object, float scale) {
    // `scale` changes sizes and the lamp's range but not the durations, so every flash is equally
    // brief.
    auto& system = AddLayers(object,
                             {StarFlash(0.42f * scale, 0.05f), MuzzleTongue(0.2f * scale, 0.05f),
                              Cloud(1, 2.0f, 12.0f, 0.35f * scale, 0.45f, kFoam, 0.25f)},
                             Starts::OnPlay);
    return WithFlash(system, 3.5f * scale, 0.09f, kFireYellow);
}

ParticleSystem& AddCannonFlash(Object& object) {
    auto& system = AddLayers(object, {StarFlash(3.0f, 0.1f), MuzzleTongue(1.5f, 0.12f), Sparks(10, 18.0f, 20.0f),
                                      Cloud(7, 13.0f, 28.0f, 2.2f, 1.25f, Lerp(kSmoke, kDust, 0.6f), 0.7f)});
    return WithFlash(system, 9.0f, 0.25f);
}

// Only the leading system's hits are heard, so its rate sets the damage; the denser one is for the eye.
ParticleSystem& AddFlameJet(Object& object) {
    ParticleStyle core = FlameStream(55.0f);
    // At 18 for at most 0.22 seconds the core reaches about 4, so it stays close to the nozzle
    // while the flames go on beyond it.
    core.life = {0.14f, 0.22f};
    core.size = {0.22f, 0.3f};
    core.growth = {{0.0f, 0.3f}, {1.0f, 1.0f}};
    core.colors = {
        {0.0f, Color::Hex(0x9CC8FF), 0.7f}, {0.35f, kFireWhite, 0.7f}, {1.0f, kFireYellow.WithAlpha(0.3f), 0.7f}};
    core.pictures = Pictures(Shape::Drop);
    core.facing = Facing::Flight;
    core.stretch = 0.025f;
    // The stream of 15 a second must stay first in the list, as the first is the leading one.
    return WithFlash(AddLayers(object, {FlameStream(15.0f), core, FlameStream(45.0f)}, Starts::OnPlay), 7.0f, 0.4f);
}

ParticleSystem& AddRocketTrail(Object& object) {
    auto& streak = object.Add<Trail>();
    streak.time = 0.18f;
    streak.width = 0.22f;
    streak.color = kFireYellow;
    streak.additive = 0.3f;
    return AddLayers(object, {Streaming(Cloud(0, 0.8f, 180.0f, 1.0f, 0.9f, Lerp(kSmoke, kFoam, 0.7f), 0.6f), 70.0f),
                              Streaming(StarFlash(0.7f, 0.06f, kFireYellow), 40.0f)});
}

ParticleSystem& AddGunshipTracers(Object& object) {
    ParticleStyle rounds = Streaming(Round(85.0f, 1.6f, 0.22f), 22.0f);
    rounds.cone = 1.6f;
    // The flashes come at the same rate as the rounds, 22 a second.
    return AddLayers(object, {rounds, Streaming(StarFlash(1.1f, 0.04f), 22.0f)});
}

// The smoke is a file of puffs that set out with the rocket and fall behind it, each at its own speed.
ParticleSystem& AddGunshipRocket(Object& object) {
    ParticleStyle rocket = Round(kGunshipRocketSpeed, kGunshipRocketLife, 0.55f);
    rocket.colors = {{0.0f, kFireWhite, 0.6f}};
    // Copied after speed and life are set, so the glow flies along with the rocket and ends with
    // it.
    ParticleStyle flame = rocket;
    flame.size = {1.5f, 1.5f};
    flame.stretch = 0.07f;
    flame.colors = {{0.0f, kFireOrange, 0.65f}};
    flame.pictures = Pictures(Shape::Glow);
    ParticleStyle smoke = Cloud(48, kGunshipRocketSpeed, 0.5f, 1.7f, 1.8f, Lerp(kSmoke, kFoam, 0.7f), 0.6f);
    // Cloud's drag and lift would slow and bend the file. Without them the puffs fly straight at
    // speeds from 13.5 to 45, and so string out behind the rocket.
    smoke.drag = 0.0f;
    smoke.gravity = 0.0f;
    smoke.collidesWith = kTargets;
    return AddLayers(object, {rocket, flame, smoke, StarFlash(2.2f, 0.1f)});
}

}  // namespace Corvid::Content
