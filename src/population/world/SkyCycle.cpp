/*
 * Runs day and night from the clock. Hour turns the running time into an hour, and OnFrame derives
 * from it the sun's strength, the tilt of sun and moon and the sky's texture; SetDay makes the
 * switch between the two halves.
 */
#include "population/world/SkyCycle.h"

#include "platform/base/Log.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid {
namespace {

constexpr float kMinutesPerDay = 1440.0f;
constexpr float kShortestMinute = 0.01f;  ///< Seconds.

// Hours.
constexpr float kDaybreak = 6.0f;
constexpr float kNightfall = 20.0f;
constexpr float kSunClimb = 4.0f;
constexpr float kMoonClimb = 2.0f;

}  // namespace

float SkyCycle::Hour() const {
    const float minute = secondsPerMinute != 0.0f ? secondsPerMinute : kShortestMinute;
    // Half a day is added to start at noon. At 0.625 seconds a minute, 450 seconds are 720
    // minutes, which with the 720 added wrap round to midnight.
    return Repeat(Time::Now() / minute + kMinutesPerDay / 2.0f, kMinutesPerDay) / 60.0f;
}

void SkyCycle::OnStart() {
    instance = this;
    if (secondsPerMinute == 0.0f) {
        Log::Error("Error! Can't have a time of zero, changed to 0.01 instead.");
        secondsPerMinute = kShortestMinute;
    }
    SetDay(sun);
}

/// Everything follows from the hour alone, so a scene that is loaded in the small hours starts in the dark.
void SkyCycle::OnFrame() {
    const float hour = Hour();
    if (const bool day = hour > kDaybreak && hour <= kNightfall; day != sun) SetDay(day);

    // Rises from 6 to 10 and sinks from 16 to 20. At 8 it is 2 / 4 = 0.5, halfway between the two
    // intensities.
    const float sunHeight = Clamp01(std::min(hour - kDaybreak, kNightfall - hour) / kSunClimb);
    lightSun->intensity = Lerp(minIntensity, maxIntensity, sunHeight);
    Tilt(*sunTilt, sunHeight);
    // The night spans midnight, so each side is measured from its own end: 21 and 5 both give 0.5.
    Tilt(*moonTilt, (hour > kNightfall ? hour - kNightfall : kDaybreak - hour) / kMoonClimb);

    const float offset = std::cos(hour / 24.0f * 2.0f * kPi) * 0.25f + 0.25f;
    Self().Need<MeshRenderer>().material->textureOffset = {std::nearbyint(offset * 1000.0f) / 1000.0f, 0.0f};
}

void SkyCycle::SetDay(bool day) {
    sun = day;
    sunTilt->SetActive(day);
    moonTilt->SetActive(!day);
    stars->SetActive(!day);
    for (const MaterialPtr& material : builds) material->SetFloat("_Emission", day ? 0.0f : 1.0f);
}

void SkyCycle::Tilt(Object& pivot, float height) const {
    pivot.SetRotation(Lerp(wayPoints[0]->Rotation(), wayPoints[1]->Rotation(), height));
}

}  // namespace Corvid
