/*
 * Turns style values into particle systems on an object, and supplies the recipes those styles
 * start from. The recipes return plain values, so a caller can change fields or pass them through
 * Streaming before AddLayers uses them. AddLayers returns the leading system, which WithFlash can
 * then give a lamp.
 */
#include "content/effects/Layering.h"

#include "core/hub/Layer.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"
#include "platform/scene/Template.h"

namespace Corvid::Content {
namespace {

constexpr float kFlashIntensity = 8.0f;

}  // namespace

// `styles` must hold at least one entry, because the result is the system made from the first.
ParticleSystem& AddLayers(Object& object, std::initializer_list<ParticleStyle> styles, Starts starts) {
    ParticleSystem* leading = nullptr;
    for (const ParticleStyle& style : styles) {
        // Lives to the end of each pass, so it spans both the Add and the setting of playOnEnable.
        const Wiring wiring;
        // The first system sits on `object` itself; each later one gets a child of its own.
        auto& system = (leading ? object.AddChild("Particles") : object).Add<ParticleSystem>(style);
        system.playOnEnable = starts == Starts::WhenSwitchedOn;
        if (!leading) leading = &system;
    }
    return *leading;
}

// The lamp hangs on a child of the system's object and starts dark. The peak intensity and the
// duration go into `flash`, next to the lamp they apply to.
ParticleSystem& WithFlash(ParticleSystem& system, float range, float seconds, Color color) {
    auto& lamp = system.Self().AddChild("Flash").Add<Light>();
    lamp.color = Lerp(color, kWhite, 0.25f);
    lamp.intensity = 0.0f;
    lamp.range = range;
    lamp.halo = 0.0f;
    system.flash = {lamp, kFlashIntensity, seconds};
    return system;
}

// With an opacity of 0.6 the alpha runs 0.3, 0.6, 0.45 and 0, while the glow stays the same
// throughout.
ColorKeys Fading(Color color, float opacity, float glow) {
    return {{0.0f, color.WithAlpha(0.5f * opacity), glow},
            {0.08f, color.WithAlpha(opacity), glow},
            {0.45f, color.WithAlpha(0.75f * opacity), glow},
            {1.0f, color.WithAlpha(0.0f), glow}};
}

ColorKeys Burning() {
    return {{0.0f, kFireWhite.WithAlpha(0.7f), 0.8f},
            {0.2f, kFireYellow, 0.65f},
            {0.55f, kFireOrange, 0.6f},
            {0.82f, kFireRed.WithAlpha(0.7f), kShining},
            {1.0f, kFireRed.WithAlpha(0.0f), kShining}};
}

// From a start of 0.3 the keys are 0.3, 0.65, 0.86 and 1, so half of the growth is over by 12% of
// the life.
Curve Billowing(float start) {
    return {{0.0f, start}, {0.12f, Lerp(start, 1.0f, 0.5f)}, {0.4f, Lerp(start, 1.0f, 0.8f)}, {1.0f, 1.0f}};
}

Curve Vanishing() {
    return {{0.75f, 1.0f}, {1.0f, 0.0f}};
}

ParticleStyle Sparks(int count, float speed, float cone, Color color) {
    // Faster sparks are also larger and live longer. A speed of 8 gives a size of 0.069 and a life
    // of 0.23 to 0.57 seconds.
    const float size = 0.008f * speed + 0.005f;
    return {.burst = count,
            .cone = cone,
            .speed = {0.4f * speed, speed},
            .life = {0.15f + 0.01f * speed, 0.25f + 0.04f * speed},
            .gravity = Physics::kGravity,
            .drag = 1.5f,
            .size = {0.6f * size, size},
            .growth = {{0.4f, 1.0f}, {1.0f, 0.2f}},
            .colors = {{0.0f, kFireWhite, 0.7f}, {0.5f, color, 0.6f}},
            .pictures = Pictures(Shape::Drop),
            .facing = Facing::Flight,
            .stretch = 0.04f};
}

ParticleStyle Debris(int count, float speed, float size, MeshPtr mesh, Color color) {
    return {.burst = count,
            .radius = 0.6f * size,
            .cone = 55.0f,
            .upwards = true,
            .speed = {0.45f * speed, speed},
            .life = {1.7f, 2.4f},
            .gravity = 1.4f * Physics::kGravity,
            .collidesWith = MaskOf(Layer::kScenery),
            .bounce = 0.4f,
            .size = {0.45f * size, size},
            .growth = Vanishing(),
            .spin = 620.0f,
            .mesh = std::move(mesh),
            .material = MakeMaterial({.color = color})};
}

ParticleStyle StarFlash(float size, float seconds, Color color) {
    return {.burst = 1,
            .life = {seconds, seconds},
            .local = true,
            .size = {0.85f * size, size},
            .growth = {{0.0f, 0.75f}, {0.4f, 1.0f}},
            .colors = {{0.4f, color, 0.7f}, {1.0f, color.WithAlpha(0.0f), kRadiant}},
            .pictures = Pictures(Shape::Star)};
}

// The start radius and the lift follow `size`, so a bigger cloud starts wider and rises faster.
// Callers that want it to sink or stay level must replace the negative gravity.
ParticleStyle Cloud(int count, float speed, float cone, float size, float seconds, Color color, float opacity) {
    return {.burst = count,
            .radius = 0.1f * size,
            .cone = cone,
            .speed = {0.3f * speed, speed},
            .life = {0.6f * seconds, seconds},
            .gravity = -0.6f * size,
            .drag = 3.5f,
            .size = {0.6f * size, size},
            .growth = Billowing(0.3f),
            .colors = Fading(color, opacity),
            .pictures = Pictures(Shape::Puff),
            .tilt = 30.0f,
            .spin = 25.0f};
}

ParticleStyle Streaming(ParticleStyle style, float rate, float seconds) {
    // Without this the style would throw its burst as well as stream. The argument is a copy, so
    // the caller's style keeps its own burst.
    style.burst = 0;
    style.rate = rate;
    style.duration = seconds;
    return style;
}

}  // namespace Corvid::Content
