#include "content/sky/Daylight.h"

#include "content/kit/Palette.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"

namespace Corvid::Content {
namespace {

/// The look of one time of day. `height` runs from -1, the moon at its highest, through 0 to 1, the sun at its highest.
struct Mood {
    float height;
    Atmosphere air;
    Color light;  ///< Above white where it has to make up for the sun's falling intensity.
    Color clouds;
};

constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return Color::Hex(rgb, alpha);
}

constexpr Mood kMoods[] = {
    {-1.0f,
     {Hex(0x0D1533), Hex(0x2F3F70), Hex(0x7F9AD8, 0.3f), Hex(0x5866A0), Hex(0x545478)},
     Hex(0x86ACFF).Shaded(1.22f),
     Hex(0x46548A, 0.7f)},
    {-0.45f,
     {Palette::kNight, Hex(0x454A82), Hex(0x8C8FD0, 0.3f), Hex(0x5C66A0), Hex(0x5A5578)},
     Hex(0xA6BAFF),
     Hex(0x565A92, 0.75f)},
    {0.0f,
     {Hex(0x2E3A78), Hex(0xB8788A), Hex(0xFF8458, 0.75f), Hex(0x7A74AA), Hex(0x76607C)},
     Hex(0xD890A0),
     Hex(0xC87E96, 0.85f)},
    {0.2f,
     {Hex(0x4668B4), Hex(0xF7B48E), Hex(0xFFB05C, 0.95f), Hex(0x948EBE), Hex(0xA07F84)},
     Palette::kDusk.Shaded(1.62f),
     Hex(0xFFC0A2, 0.95f)},
    {0.5f,
     {Hex(0x4C8AD6), Hex(0xF0DEC8), Hex(0xFFDC9C, 0.7f), Hex(0xA2A8D2), Hex(0xAE9898)},
     Hex(0xFFD49A).Shaded(1.36f),
     Hex(0xFFF0DE)},
    {1.0f, {}, Palette::kSun, kWhite},
};

/// The light never falls flatter than this, or the streets would lie in shadow for hours and every edge would crawl.
constexpr float kLeastElevation = 20.0f;

constexpr Color kSettingSun = Hex(0xFFD98A).Shaded(1.2f);
constexpr float kCloudDrift = 0.12f;  ///< Degrees a second.
constexpr float kStarsOut = -0.4f;    ///< The height by which all the stars show.

Mood MoodAt(float height) {
    const Mood* next = std::ranges::lower_bound(kMoods + 1, std::end(kMoods) - 1, height, {}, &Mood::height);
    const Mood& a = *(next - 1);
    const Mood& b = *next;
    const float t = InverseLerp(a.height, b.height, height);
    const auto air = [&](Color Atmosphere::*part) { return Lerp(a.air.*part, b.air.*part, t); };
    return {height,
            {air(&Atmosphere::zenith), air(&Atmosphere::horizon), air(&Atmosphere::glare), air(&Atmosphere::shade),
             air(&Atmosphere::bounce)},
            Lerp(a.light, b.light, t),
            Lerp(a.clouds, b.clouds, t)};
}

Color& ColorOf(const Object& part) {
    return part.Need<MeshRenderer>().material->color;
}

}  // namespace

void Daylight::Apply() const {
    const bool day = sky.sunTilt->IsActiveSelf();
    const Quat tilt = (day ? sky.sunTilt : sky.moonTilt)->Rotation();
    const Quat low = sky.wayPoints[0]->Rotation();
    const float climbed = Clamp01(Angle(low, tilt) / Angle(low, sky.wayPoints[1]->Rotation()));
    const Mood mood = MoodAt(day ? climbed : -climbed);

    const Vec3 falling = tilt * kForward;
    const float elevation = std::max(-std::asin(falling.y) * kRadToDeg, kLeastElevation);
    Light& light = *sky.lightSun;
    light.Self().SetRotation(Quat::Euler(elevation, YawOf(falling), 0.0f));
    light.color = mood.light;
    light.atmosphere = mood.air;

    clouds->SetRotation(Quat::Yaw(Time::Now() * kCloudDrift));
    ColorOf(*clouds) = mood.clouds;
    ColorOf(*sky.sunTilt) = Lerp(kSettingSun, kWhite, 2.5f * climbed);
    ColorOf(*sky.stars).a = InverseLerp(0.0f, kStarsOut, mood.height);
}

}  // namespace Corvid::Content
