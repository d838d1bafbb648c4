/*
 * Passes a component's playback calls on to the current AudioSystem, which holds the voices; a
 * source keeps only its settings. Its state is therefore asked of the main voice each time, and
 * one-shots never count as playing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"

namespace Platform {

void AudioSource::Play() {
    if (IsLive()) AudioSystem::Get().Start({.source = this, .clip = clip});
}

void AudioSource::PlayOneShot(const ClipPtr& shot, float volumeScale) {
    if (IsLive()) AudioSystem::Get().Start({.source = this, .clip = shot, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    AudioSystem::Get().Stop(*this);
}

void AudioSource::Pause() {
    AudioSystem::Get().SetPaused(*this, true);
}

void AudioSource::Resume() {
    AudioSystem::Get().SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    const Voice* voice = AudioSystem::Get().MainVoice(*this);
    return voice && !voice->paused;
}

bool AudioSource::IsPaused() const {
    const Voice* voice = AudioSystem::Get().MainVoice(*this);
    return voice && voice->paused;
}

float AudioSource::Attenuation(float distance) const {
    // Coming first, this also keeps a `maxDistance` of 0 from being divided by below.
    if (distance >= maxDistance) return 0.0f;
    if (!rollOff.IsEmpty()) return std::clamp(rollOff(distance / maxDistance), 0.0f, 1.0f);
    if (distance <= minDistance) return 1.0f;
    // Gentler than in the open air, since the ears ride on a camera some metres behind the action.
    constexpr float kFalloff = 0.6f;
    const float share = (distance - minDistance) / (maxDistance - minDistance);
    // The second factor brings the fall to zero at `maxDistance`. With 2 and 80 m, a listener 41 m
    // away has a share of 0.5 and gets about 0.163 * 0.75 = 0.12.
    return std::pow(minDistance / distance, kFalloff) * (1.0f - share * share);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioListener::OnEnable() {
    AudioSystem::Get().listeners.push_back(this);
}

void AudioListener::OnDisable() {
    // Erased from wherever it stands, so the one enabled before it hears again if it was the last.
    std::erase(AudioSystem::Get().listeners, this);
}

}  // namespace Platform
