#include "platform/render/frame/Lighting.h"

#include "platform/render/RenderSystem.h"

namespace Platform {
namespace {

constexpr Color kNoonSun = Color::Hex(0xFFF0D0);
constexpr Vec3 kNoonToSun{-0.45f, 0.77f, -0.45f};
constexpr float kSunGain = 1.06f;  ///< Few faces meet the sun squarely, so those that do may burn out a little.
constexpr float kSkyShare = 0.3f;  ///< The sky shines on sunlit faces too, and makes their light whiter.

constexpr Color kStudioKey = Color::Hex(0xFFFAF0);
constexpr Vec3 kStudioToKey{-0.45f, 0.6f, -0.66f};  ///< In the camera's space: over its left shoulder.
constexpr Atmosphere kStudioAir{.shade = Color::Hex(0xB0B9D2), .bounce = Color::Hex(0x8E8C98)};

constexpr float kHazePerRange = 1.15f;       ///< Of the distance at which the scenery ends.
constexpr float kOpenHazeDistance = 700.0f;  ///< Metres, when nothing ends it.
constexpr float kFogDistance = 70.0f;        ///< Metres: thick fog reaches no further than this...
constexpr float kFogShare = 0.6f;            ///< ...and always brings the haze nearer than clear air does.

constexpr float kLampRanges = 14.0f;  ///< A lamp lights its surroundings within so many of its ranges from the eye.
constexpr float kHaloRange = 220.0f;  ///< Metres.
constexpr float kHaloPerRange = 0.3f;
constexpr float kLargestHalo = 3.0f;  ///< Metres across.

/// From 0 towards 1, so that a lamp of any intensity fits into the picture.
float Strength(const Light& lamp) {
    return lamp.intensity / (lamp.intensity + 1.5f);
}

}  // namespace

Lighting::Lighting(const RenderSystem& system, const Camera& camera, const View& view) {
    if (camera.studio) {
        atmosphere = kStudioAir;
        toSun = view.Eye().rotation * kStudioToKey.Normalized();
        sunlight = kStudioKey.Shaded(kSunGain);
        return;
    }
    const Light* sun = system.Sun();
    if (sun) atmosphere = sun->atmosphere;
    toSun = sun ? -sun->Self().Forward() : kNoonToSun.Normalized();
    sunlight = Lerp(sun ? sun->color : kNoonSun, kWhite, kSkyShare).Shaded(kSunGain * (sun ? sun->intensity : 1.0f));
    if (view.IsOrthographic()) return;

    const float sceneryRange = camera.cullDistances[0];
    thickFog = system.fog;
    hazeDistance = sceneryRange > 0.0f ? sceneryRange * kHazePerRange : kOpenHazeDistance;
    if (thickFog) hazeDistance = std::min(hazeDistance * kFogShare, kFogDistance);
}

Color Lighting::Average() const {
    return Lerp(atmosphere.shade, sunlight, 0.8f).WithAlpha(1.0f);
}

void Lighting::GatherLamps(const RenderSystem& system, DrawList& list) {
    const View& view = list.Seen();
    const float darkness = Lerp(1.6f, 0.35f, InverseLerp(0.4f, 1.0f, sunlight.g));
    for (const Light* light : system.lights.Items()) {
        if (light->kind != Light::Kind::Lamp || light->intensity <= 0.0f || light->range <= 0.0f) continue;
        const float distance = Distance(light->Self().Position(), view.Eye().position);
        const float range = std::min(view.Range(light->Self().Layer()), kHaloRange);
        if (distance >= range || !view.Overlaps(light->Self().Position(), kOne * light->range)) continue;

        const Vec3 position = light->Self().DrawnPose().position;
        const float strength = Strength(*light) * InverseLerp(range, 0.8f * range, distance);
        const float halo = std::min(light->range * kHaloPerRange * (0.6f + strength), kLargestHalo) * light->halo;
        if (halo > 0.0f) list.AddGlare(position, halo, light->color.WithAlpha(strength));

        const float rank = distance / (light->range * kLampRanges);
        if (rank < 1.0f) lamps.push_back({position, light->range, light->color.Shaded(strength * darkness), rank});
    }

    // A lamp dims as it nears the first that is left out, so that none switches on or off at a stroke.
    std::ranges::stable_sort(lamps, {}, &Lamp::rank);
    const float cutoff = lamps.size() > kMaxLamps ? lamps[kMaxLamps].rank : 1.0f;
    lamps.resize(std::min(lamps.size(), kMaxLamps));
    for (Lamp& lamp : lamps) lamp.color = lamp.color.Shaded(InverseLerp(cutoff, 0.75f * cutoff, lamp.rank));
}

bool Lighting::LampsReach(const Bounds& bounds) const {
    return std::ranges::any_of(lamps, [&](const Lamp& lamp) {
        return DistanceSquared(bounds.Nearest(lamp.position), lamp.position) < Square(lamp.range);
    });
}

}  // namespace Platform
