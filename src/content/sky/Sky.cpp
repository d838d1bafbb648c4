/*
 * Assembles the sky's objects and places them for a given hour. Sun and moon travel the same arc
 * between two way points, and just one of them is active at a time. SetHour writes the pivots and
 * the active flags first and then has Daylight derive colours and the light's direction from them,
 * so Daylight must be wired before the first SetHour.
 */
#include "content/sky/Sky.h"

#include "content/sky/Daylight.h"
#include "content/sky/SkyModels.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"

namespace Corvid::Content {
namespace {

/// The way that the light falls: from the west at the horizon, and from the south-west when high.
constexpr Vec3 kHorizonEuler{-2.0f, 100.0f, 0.0f};
constexpr Vec3 kHighEuler{50.0f, 35.0f, 0.0f};

// Hours.
constexpr float kDaybreak = 6.0f;
constexpr float kNightfall = 20.0f;
// The sun is at its highest from 10 to 16 and stands still there.
constexpr float kSunClimb = 4.0f;
// The moon has risen fully by 22 and starts to sink at 4.
constexpr float kMoonClimb = 2.0f;

constexpr float kNightIntensity = 0.6f;

Object& AddPart(Object& parent, std::string name, const SkyModel& model) {
    Object& part = parent.AddChild(std::move(name));
    part.Add<MeshRenderer>(model.mesh, model.material);
    return part;
}

}  // namespace

Sky BuildSky() {
    const Wiring wiring;
    Object& root = Object::Create("Sky");
    root.SetLayer(Camera::kBackLayer);
    const SkyModel afterglow = ModelAfterglow();
    // The renderer and the Sky below share this material, which is how SetHour's texture offset
    // reaches the band on screen.
    root.Add<MeshRenderer>(afterglow.mesh, afterglow.material);

    const Sky sky{.object = root,
                  .material = afterglow.material,
                  .sunTilt = AddPart(root, "Sun", ModelSun()),
                  .moonTilt = AddPart(root, "Moon", ModelMoon()),
                  .wayPoints = {root.AddChild("Horizon", {kZero, Quat::Euler(kHorizonEuler)}),
                                root.AddChild("High", {kZero, Quat::Euler(kHighEuler)})},
                  .lightSun = root.AddChild("Sunlight").Add<Light>(),
                  .stars = AddPart(root, "Stars", ModelStars())};
    sky.lightSun->kind = Light::Kind::Sun;

    auto& daylight = root.Add<Daylight>();
    daylight.sky = sky;
    daylight.clouds = AddPart(root, "Clouds", ModelClouds());
    SetHour(sky, 12.0f);
    return sky;
}

bool IsNight(float hour) {
    // Both limits belong to the day: 6.0 and 20.0 are not night.
    return hour < kDaybreak || hour > kNightfall;
}

void SetHour(const Sky& sky, float hour) {
    const bool night = IsNight(hour);
    // At 8 the nearer end of the day is 2 hours off, which gives 0.5; at noon 6 / 4 is clamped to
    // 1, and at night the negative value to 0.
    const float sunHeight = Clamp01(std::min(hour - kDaybreak, kNightfall - hour) / kSunClimb);
    const float moonHeight = Clamp01(std::max(kDaybreak - hour, hour - kNightfall) / kMoonClimb);
    const auto onArc = [&](float t) { return Lerp(sky.wayPoints[0]->Rotation(), sky.wayPoints[1]->Rotation(), t); };

    sky.sunTilt->SetRotation(onArc(sunHeight));
    sky.moonTilt->SetRotation(onArc(moonHeight));
    // Daylight tells day from night by this flag, so it has to be set before Apply.
    sky.sunTilt->SetActive(!night);
    sky.moonTilt->SetActive(night);
    sky.stars->SetActive(night);
    sky.lightSun->intensity = Lerp(kNightIntensity, 1.0f, sunHeight);
    // Noon gives 0, 6 and 18 both give 0.25, and midnight gives 0.5; morning and evening thus
    // share the same columns of the texture.
    sky.material->textureOffset = {std::cos(hour / 24.0f * 2.0f * kPi) * 0.25f + 0.25f, 0.0f};
    sky.object->Need<Daylight>().Apply();
}

}  // namespace Corvid::Content
