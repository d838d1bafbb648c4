/*
 * Animates police lights: a pair of flares that fade against each other while the siren plays, and
 * a sprite that switches between two colours.
 */
#include "population/police/PoliceLight.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "platform/render/SpriteRenderer.h"

namespace Corvid {
namespace {

constexpr float kDimmest = 0.1f;
constexpr float kBrightest = 0.6f;
constexpr float kBlinkInterval = 0.5f;  ///< Seconds.

}  // namespace

void PoliceLight::OnStart() {
    if (!work) LightOff();
}

void PoliceLight::LightOff() {
    work = false;
    Self().Need<AudioSource>().Stop();
    blue->brightness = red->brightness = 0.0f;
}

void PoliceLight::LightOnOff() {
    change = true;
    // Sets work and tests its old value in one step, so a second call switches everything off.
    if (std::exchange(work, true)) {
        LightOff();
        return;
    }
    Self().Need<AudioSource>().Play();
    blue->brightness = 0.9f;
    red->brightness = 0.2f;
}

void PoliceLight::OnFrame() {
    if (!work) return;
    // Blue starts at 0.9 and fades, then swings between about 0.6 and 0.1, turning round just past
    // each limit.
    if (blue->brightness > kBrightest) change = true;
    if (blue->brightness < kDimmest) change = false;
    blue->brightness += (change ? -speed : speed) * Time::Delta();
    // The two add up to 0.7, so red is at 0.1 when blue is at 0.6.
    red->brightness = kDimmest + kBrightest - blue->brightness;
}

void PoliceFlashingLight::OnStart() {
    Self().Need<SpriteRenderer>().color = blue;
}

void PoliceFlashingLight::OnFrame() {
    time += Time::Delta();
    if (time <= kBlinkInterval) return;
    time = 0.0f;
    // The old value picks the colour while the flag flips for the next blink.
    Self().Need<SpriteRenderer>().color = std::exchange(inBlue, !inBlue) ? blue : red;
}

}  // namespace Corvid
