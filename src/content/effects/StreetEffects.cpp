/*
 * Puts together the bursts for broken street furniture, sparks, paper and leaves. Fluttering makes
 * the light scraps, Leaves and DustCloud adapt shared recipes, and the Add functions list the
 * layers for AddLayers. All of them keep its default start, so they play when the object is
 * switched on.
 */
#include "content/effects/Layering.h"
#include "content/kit/Palette.h"

namespace Corvid::Content {
namespace {

constexpr Color kArcBlue = Color::Hex(0x8FD4FF);

/// Light things that are thrown up and flutter down.
ParticleStyle Fluttering(int count, Shape shape, float size, float speed, Color color) {
    // Strong drag takes the launch speed away soon, and gravity is mild, so scraps drift instead
    // of dropping like debris.
    return {.burst = count,
            .radius = 0.3f,
            .cone = 60.0f,
            .upwards = true,
            .speed = {0.35f * speed, speed},
            .life = {1.6f, 2.5f},
            .gravity = 4.5f,
            .drag = 2.6f,
            .size = {0.7f * size, size},
            .growth = Vanishing(),
            .colors = {{0.0f, color}},
            .pictures = Pictures(shape),
            .spin = 380.0f};
}

ParticleStyle Leaves(Color color) {
    // The wider radius and cone scatter the leaves, where Fluttering alone would throw them up
    // from one spot.
    ParticleStyle style = Fluttering(18, Shape::Leaf, 0.36f, 5.0f, color);
    style.radius = 1.4f;
    style.cone = 120.0f;
    style.life = {1.8f, 3.0f};
    return style;
}

ParticleStyle DustCloud(float size) {
    // Speed follows size, so a cloud of 1.5 spreads at 1.125 to 3.75. The cone of 180 degrees
    // sends it out in all directions.
    return Cloud(5, 2.5f * size, 180.0f, size, 0.9f, kDust, 0.6f);
}

}  // namespace

ParticleSystem& AddCrateDebris(Object& object) {
    return AddLayers(object, {DustCloud(1.5f), Debris(10, 7.5f, 0.95f, PlankMesh(), Palette::kWood),
                              Debris(8, 8.5f, 0.4f, PlankMesh(), Palette::kSand)});
}

ParticleSystem& AddPropDebris(Object& object, Color color) {
    return AddLayers(object, {DustCloud(1.2f), Debris(10, 6.5f, 0.3f, ChunkMesh(), color), Sparks(5, 6.0f, 180.0f)});
}

ParticleSystem& AddElectricSparks(Object& object) {
    // The two bursts come at once, and the streams carry on after them: about 39 sparks over 1.4
    // seconds and six puffs over one second.
    auto& system = AddLayers(object, {StarFlash(1.8f, 0.12f, kArcBlue), Sparks(22, 8.0f, 180.0f, kArcBlue),
                                      Streaming(Sparks(0, 5.0f, 180.0f), 28.0f, 1.4f),
                                      Streaming(Cloud(0, 0.6f, 180.0f, 1.1f, 1.1f, kSmoke, 0.5f), 6.0f, 1.0f)});
    // The lamp goes with the star flash, as that is the layer AddLayers returns.
    return WithFlash(system, 5.0f, 0.6f, kArcBlue);
}

ParticleSystem& AddConfetti(Object& object) {
    // A Fluttering style has a single colour, so each colour needs a layer of its own. Four of
    // them make 56 scraps.
    const auto scraps = [](Color color) { return Fluttering(14, Shape::Slip, 0.24f, 10.0f, color); };
    return AddLayers(object,
                     {StarFlash(2.6f, 0.22f, Palette::kAccent), scraps(Palette::kAccent), scraps(Palette::kMoney),
                      scraps(Palette::kArmour), scraps(Palette::kDanger), Sparks(14, 9.0f, 180.0f)});
}

ParticleSystem& AddScatteredPaper(Object& object) {
    return AddLayers(object, {Fluttering(18, Shape::Slip, 0.42f, 8.0f, Palette::kChalk), DustCloud(1.0f)});
}

ParticleSystem& AddFallingLeaves(Object& object) {
    // Two shades of 18 leaves each keep the heap from looking uniform.
    return AddLayers(object, {Leaves(Palette::kGrass), Leaves(Palette::kLeaf.Shaded(0.85f))});
}

}  // namespace Corvid::Content
