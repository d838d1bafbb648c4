/*
 * Keeps the list of playing voices and moves it on by the real time it is given. Start, Stop and
 * SetPaused change the list directly, while voices that run out are dropped in Advance.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"

namespace Platform {
namespace {

bool HasEnded(const Voice& voice) {
    // A voice holds the clip it began with, so giving the source another one ends it.
    const bool replaced = !voice.oneShot && voice.clip != voice.source->clip;
    return replaced || voice.position >= voice.clip->Length();
}

}  // namespace

bool Voice::Loops() const {
    return !oneShot && source->loop;
}

void AudioSystem::Advance(float realSeconds) {
    for (Voice& voice : voices_) {
        if (voice.paused) continue;
        // A negative pitch holds the voice still rather than running it backwards.
        voice.position += realSeconds * std::max(0.0f, voice.source->pitch);
        // Wrapped before the check for ended voices, so a loop survives: 9.8 s plus 0.5 s in a 10
        // s clip becomes 0.3 s.
        if (voice.Loops()) voice.position = std::fmod(voice.position, voice.clip->Length());
    }
    std::erase_if(voices_, HasEnded);
}

void AudioSystem::Start(Voice voice) {
    if (!voice.clip) return;
    if (!voice.oneShot)
        std::erase_if(voices_, [&](const Voice& other) { return other.source == voice.source && !other.oneShot; });
    // A fresh id even for the same clip, so that AudioOutput begins a new channel on a restart.
    voice.id = ++lastId_;
    voices_.push_back(std::move(voice));
}

void AudioSystem::Stop(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source == &source; });
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : voices_)
        if (voice.source == &source) voice.paused = paused;
}

const Voice* AudioSystem::MainVoice(const AudioSource& source) const {
    // The clip may have been replaced since the last Advance, so the end is checked here too.
    for (const Voice& voice : voices_)
        if (voice.source == &source && !voice.oneShot && !HasEnded(voice)) return &voice;
    return nullptr;
}

void Mixer::SetLevel(MixerGroup group, float decibels) {
    AudioSystem::Get().levels[static_cast<std::size_t>(group)] = decibels;
}

float Mixer::Level(MixerGroup group) {
    return AudioSystem::Get().levels[static_cast<std::size_t>(group)];
}

}  // namespace Platform
