#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Current.h"

namespace Platform {

class AudioListener;
class AudioSource;

/// One playing of a clip.
struct Voice {
    std::uint64_t id = 0;
    const AudioSource* source = nullptr;
    ClipPtr clip;
    bool oneShot = false;
    float volumeScale = 1.0f;
    double position = 0.0;  ///< Seconds into the clip.
    bool paused = false;

    bool Loops() const;
};

/// What is playing, and how far it has got. It needs no device; AudioOutput reads it and makes it heard.
class AudioSystem : public Current<AudioSystem> {
public:
    std::array<float, 3> levels{};                ///< Decibels, by MixerGroup.
    std::vector<const AudioListener*> listeners;  ///< In the order in which they were enabled.

    /// Moves every voice on, and drops those that have ended.
    void Advance(float realSeconds);

    /// Takes the place of what the source was playing, unless either is a one-shot.
    void Start(Voice voice);
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);

    /// The voice of the source's own clip, if any.
    const Voice* MainVoice(const AudioSource& source) const;

    /// Oldest first.
    const std::vector<Voice>& Voices() const { return voices_; }

private:
    std::vector<Voice> voices_;
    std::uint64_t lastId_ = 0;
};

}  // namespace Platform
