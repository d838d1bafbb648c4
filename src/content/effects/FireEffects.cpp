/*
 * Mixes ready-made styles from the layering helpers into fire, smoke and a boost flame, and hangs
 * them on an object. Flames and SmokeColumn scale one recipe by size, and the Add functions choose
 * rates, sizes and colours before AddLayers turns the styles into systems. The style listed first
 * becomes the system that is returned, so later changes by a caller reach that layer alone.
 */
#include "content/effects/Layering.h"

namespace Corvid::Content {
namespace {

/// Tongues that lick upwards from within `radius`.
ParticleStyle Flames(float rate, float radius, float size) {
    // Negative gravity lifts the tongues, and it scales with size as the speed does. At a size of
    // 0.75 they leave at 0.375 to 0.9 and are pulled upwards at 2.625.
    return {.rate = rate,
            .radius = radius,
            .cone = 14.0f,
            .upwards = true,
            .speed = {0.5f * size, 1.2f * size},
            .inherit = 0.75f,
            .life = {0.4f, 0.7f},
            .gravity = -3.5f * size,
            .size = {0.65f * size, size},
            .growth = {{0.0f, 0.45f}, {0.25f, 1.0f}, {1.0f, 0.35f}},
            .colors = Burning(),
            .pictures = Pictures(Shape::Flame),
            .tilt = 14.0f,
            .spin = 25.0f};
}

ParticleStyle SmokeColumn(float rate, float size, float seconds, Color color, float opacity) {
    // The count of 0 has no effect, as Streaming clears the burst anyway. Cloud's own drag,
    // gravity and growth are replaced below, while its colours, pictures, life and spin stay.
    ParticleStyle style = Streaming(Cloud(0, 1.2f * size, 16.0f, size, seconds, color, opacity), rate);
    style.upwards = true;
    style.inherit = 0.4f;
    style.drag = 1.2f;
    style.gravity = -1.8f;
    style.growth = {{0.0f, 0.22f}, {0.35f, 0.62f}, {1.0f, 1.0f}};
    return style;
}

}  // namespace

ParticleSystem& AddBodyFire(Object& object) {
    return AddLayers(object, {Flames(34.0f, 0.36f, 0.75f), SmokeColumn(5.0f, 1.2f, 1.3f, kSoot, 0.45f)},
                     Starts::OnPlay);
}

ParticleSystem& AddWreckFire(Object& object) {
    ParticleStyle embers = Streaming(Sparks(0, 4.0f, 35.0f, kFireOrange), 7.0f);
    embers.upwards = true;
    embers.radius = 0.6f;
    embers.gravity = -3.0f;
    embers.life = {0.7f, 1.3f};
    return AddLayers(object, {Flames(24.0f, 0.65f, 1.5f), embers, SmokeColumn(6.0f, 3.2f, 2.8f, kSoot, 0.75f)});
}

ParticleSystem& AddVehicleSmoke(Object& object) {
    return AddLayers(object, {SmokeColumn(13.0f, 1.6f, 1.6f, Lerp(kSoot, kSmoke, 0.6f), 0.6f)});
}

ParticleSystem& AddTyreSmoke(Object& object) {
    ParticleStyle style = SmokeColumn(26.0f, 1.4f, 0.9f, kFoam, 0.42f);
    // A wide cone and weaker lift than SmokeColumn sets keep this smoke low and spread out.
    style.cone = 75.0f;
    style.inherit = 0.2f;
    style.gravity = -0.6f;
    ParticleSystem& system = AddLayers(object, {style});
    // Emission is off on return, so the caller has to turn it on through the returned system.
    system.emitting = false;
    return system;
}

ParticleSystem& AddBoostFlame(Object& object) {
    // At up to 6.5 for at most 0.17 seconds a drop covers about 1.1, which keeps the flame short.
    const ParticleStyle style{.cone = 3.0f,
                              .speed = {4.5f, 6.5f},
                              .life = {0.12f, 0.17f},
                              .local = true,
                              .size = {0.22f, 0.3f},
                              .growth = {{0.0f, 0.6f}, {0.3f, 1.0f}, {1.0f, 0.5f}},
                              .colors = {{0.0f, Color::Hex(0xDDF2FF), 0.7f},
                                         {0.35f, Color::Hex(0x4DA8FF), 0.65f},
                                         {0.7f, kFireOrange, 0.6f},
                                         {1.0f, kFireRed.WithAlpha(0.0f), 0.6f}},
                              .pictures = Pictures(Shape::Drop),
                              .facing = Facing::Flight,
                              .length = 2.0f};
    return AddLayers(object, {style});
}

}  // namespace Corvid::Content
