/*
 * Builds spray, splashes and ripples from three recipes: Drops for flying water, Froth for foam in
 * the air, and Spreading for foam lying on the surface. Froth starts from Drops, so both follow
 * the same flight times. The recipes describe bursts, and the continuous effects pass them through
 * Streaming with a count of 0.
 */
#include "content/effects/Layering.h"
#include "platform/physics/Physics.h"

namespace Corvid::Content {
namespace {

constexpr Color kSpray = Color::Hex(0xCDEFFF);

/// Seconds until something thrown up at `speed` is down again.
float FlightTime(float speed) {
    // Rising takes speed / gravity and falling takes as long again. This ignores drag and counts
    // on kGravity being positive.
    return 2.0f * speed / Physics::kGravity;
}

ParticleStyle Drops(int count, float speed, float cone) {
    // Life is 0.6 to 0.9 of the flight at full speed, so a drop thrown up at `speed` vanishes
    // before it is back at its starting height.
    return {.burst = count,
            .radius = 0.1f,
            .cone = cone,
            .upwards = true,
            .speed = {0.6f * speed, speed},
            .life = {0.6f * FlightTime(speed), 0.9f * FlightTime(speed)},
            .gravity = Physics::kGravity,
            .size = {0.06f, 0.13f},
            .growth = Vanishing(),
            .colors = {{0.0f, kSpray.WithAlpha(0.9f), 0.1f}},
            .pictures = Pictures(Shape::Drop),
            .facing = Facing::Flight,
            .stretch = 0.03f};
}

ParticleStyle Froth(int count, float speed, float cone, float size) {
    ParticleStyle style = Drops(count, speed, cone);
    style.size = {0.6f * size, size};
    style.growth = {{0.0f, 0.25f}, {1.0f, 1.0f}};
    style.colors = Fading(kFoam, 0.7f, 0.1f);
    style.pictures = Pictures(Shape::Puff);
    // Facing and stretch must be reset along with the picture, or the puffs would be drawn as
    // streaks like the drops they came from.
    style.facing = Facing::Camera;
    style.stretch = 0.0f;
    style.spin = 60.0f;
    return style;
}

/// Spreads on the surface; it rises a little, so as not to sink into it.
ParticleStyle Spreading(int count, Shape shape, float size, float seconds) {
    return {.burst = count,
            .upwards = true,
            .speed = {0.06f, 0.1f},
            .life = {0.7f * seconds, seconds},
            .size = {0.7f * size, size},
            .growth = {{0.0f, 0.25f}, {0.4f, 0.7f}, {1.0f, 1.0f}},
            .colors = Fading(kFoam, 0.6f),
            .pictures = Pictures(shape),
            .facing = Facing::Ground};
}

}  // namespace

ParticleSystem& AddHydrantSpray(Object& object) {
    // The froth has the narrower cone, 4 against 11, so it fills the middle of the jet while drops
    // scatter around it.
    return AddLayers(object, {Streaming(Drops(0, 9.0f, 11.0f), 45.0f), Streaming(Froth(0, 9.0f, 4.0f, 1.2f), 36.0f)});
}

ParticleSystem& AddSplash(Object& object) {
    return AddLayers(object,
                     {Drops(24, 5.5f, 38.0f), Froth(9, 4.5f, 28.0f, 1.2f), Spreading(2, Shape::Ring, 3.6f, 1.3f)});
}

ParticleSystem& AddSwimRipples(Object& object) {
    // A ring lives 0.91 to 1.3 seconds, so at 2.6 a second about three are spreading at any time.
    return AddLayers(object,
                     {Streaming(Spreading(0, Shape::Ring, 2.4f, 1.3f), 2.6f), Streaming(Drops(0, 2.0f, 50.0f), 7.0f)});
}

ParticleSystem& AddBoatSpray(Object& object) {
    // Mostly drops and foam on the water: big puffs in the air read as smoke.
    ParticleStyle froth = Streaming(Froth(0, 2.0f, 45.0f, 0.5f), 12.0f);
    froth.inherit = 0.45f;
    ParticleStyle drops = Streaming(Drops(0, 4.2f, 50.0f), 48.0f);
    drops.inherit = 0.55f;
    // Foam patches live 0.98 to 1.4 seconds, so at 28 a second about 33 overlap into a wake. With
    // OnPlay nothing starts by itself, and the caller must play the system.
    return AddLayers(object, {froth, drops, Streaming(Spreading(0, Shape::Glow, 5.0f, 1.4f), 28.0f)}, Starts::OnPlay);
}

}  // namespace Corvid::Content
