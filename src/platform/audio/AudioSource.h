#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Plays a clip, and any number of one-shots beside it, from its object's place. Whether it is playing follows the real
/// clock, not the device, so the game behaves the same without one. Disabling it stops everything it plays.
class AudioSource : public Component {
public:
    ClipPtr clip;
    MixerGroup group = MixerGroup::SFX;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    float spatialBlend = 0.0f;  ///< 0 is heard flat, 1 wholly from the object's place.
    float minDistance = 2.0f;   ///< Metres within which it is at full volume.
    float maxDistance = 80.0f;  ///< Metres beyond which it is silent.
    Curve rollOff;              ///< Volume over distance / maxDistance; when empty, a natural fall.

    /// Starts `clip` from its beginning.
    void Play();

    // These three act on its one-shots too.
    void Stop();
    void Pause();
    void Resume();

    /// Whether `clip` is playing; false while paused, and once `clip` has been given another value.
    bool IsPlaying() const;
    bool IsPaused() const;

    void PlayOneShot(const ClipPtr& shot, float volumeScale = 1.0f);

    /// The share of its volume that is left at `distance` metres from the listener.
    float Attenuation(float distance) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The ears. Of those that are enabled, the one enabled last hears.
class AudioListener : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
