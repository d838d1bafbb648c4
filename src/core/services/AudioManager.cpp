/*
 * Plays shared one-shot sounds and moves between playlist, mission and menu music. FadeIn and
 * FadeOut run Rise or Sink on a source and keep one fade handle for the music and one for the
 * menu. While `inMis` is set, OnFrame does not advance the playlist. The playlist's place is kept
 * in the store.
 */
#include "core/services/AudioManager.h"

#include "core/progress/ProfileKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/Store.h"

namespace Corvid {
namespace {

constexpr float kFadePerFrame = 0.02f;
constexpr float kNearlyFull = 0.9f;

// Climbs by 0.02 a frame, so it takes about 46 frames before the last jump to full; the pace
// follows the frame rate.
Routine Rise(Ref<AudioSource> source) {
    for (source->volume = 0.0f; source->volume <= kNearlyFull; source->volume += kFadePerFrame) co_await NextFrame();
    source->volume = 1.0f;
}

// Only the volume falls; the source is neither paused nor stopped.
Routine Sink(Ref<AudioSource> source) {
    while (source->volume > 0.0f) {
        source->volume = MoveTowards(source->volume, 0.0f, kFadePerFrame);
        co_await NextFrame();
    }
}

}  // namespace

void AudioManager::OnCreate() {
    inst = this;
    curMusic = Store::GetInt(Keys::kMus);
    // A stored index may not fit the present list, so it falls back to the first clip.
    if (curMusic < 0 || curMusic >= std::ssize(musicClips)) curMusic = 0;
}

void AudioManager::OnFrame() {
    if (inMis || musicClips.empty() || menuMus->IsPlaying() || music->IsPlaying()) return;
    // Wraps after the last clip: with 4 clips, 3 is followed by 0.
    curMusic = (curMusic + 1) % static_cast<int>(musicClips.size());
    music->clip = musicClips[curMusic];
    music->Play();
    Store::SetInt(Keys::kMus, curMusic);
}

void AudioManager::Click() {
    action->PlayOneShot(clicks.at(0));
}

void AudioManager::WeaponClick() {
    action->PlayOneShot(clicks.at(1));
}

void AudioManager::ActionSound(const ClipPtr& clip, float volume) {
    action->PlayOneShot(clip, volume);
}

void AudioManager::PoliceTalk(int num) {
    action->PlayOneShot(policeRadio.at(num));
}

void AudioManager::SirenSound(bool on) {
    // Acts only on a change, so repeated calls do not start the siren over.
    if (on != policeSiren->IsPlaying()) on ? policeSiren->Play() : policeSiren->Stop();
}

void AudioManager::TextAudio(bool play) {
    play ? text->Play() : text->Stop();
}

void AudioManager::InstSource(const ClipPtr& clip, Vec3 position) {
    if (!clip) return;
    Object& speaker = Instantiate(source, position);
    speaker.Need<AudioSource>().PlayOneShot(clip);
    // The speaker has to last as long as its clip, or the sound would be cut off.
    speaker.DestroyAfter(clip->Length());
}

/// Without a clip, it goes on with the one that it has.
void AudioManager::FadeIn(AudioSource& faded, const ClipPtr& clip) {
    if (clip) faded.clip = clip;
    // A paused source picks up where it stopped, a new clip plays from its start, and a source
    // already playing without a new clip just has its volume raised again.
    if (!clip && faded.IsPaused()) {
        faded.Resume();
    } else if (clip || !faded.IsPlaying()) {
        faded.Play();
    }
    // The earlier fade must stop first, or both would write the same volume on each frame.
    FadeOf(faded).Stop();
    FadeOf(faded) = Start(Rise(faded));
}

void AudioManager::FadeOut(AudioSource& faded) {
    FadeOf(faded).Stop();
    FadeOf(faded) = Start(Sink(faded));
}

void AudioManager::MissionMusic(const ClipPtr& clip) {
    // Set even without a clip, so that the playlist does not break the silence.
    inMis = true;
    if (!clip) {
        FadeOut(*music);
        return;
    }
    music->loop = true;
    FadeIn(*music, clip);
}

void AudioManager::StopMisMusic() {
    // With looping off, the clip can end and OnFrame can go on to the next.
    inMis = music->loop = false;
    if (!musicClips.empty()) FadeIn(*music, musicClips[curMusic]);
}

void AudioManager::PlayMenuMusic() {
    // Paused rather than stopped, so that FadeIn can resume it from the same place.
    music->Pause();
    FadeIn(*menuMus, nullptr);
}

void AudioManager::ExitMenu() {
    menuMus->Pause();
    if (inMis) {
        FadeIn(*music, nullptr);
    } else {
        FadeOut(*menuMus);
    }
}

Routine AudioManager::FanfarsIE() {
    // A fade still running would bring the music back up under the fanfare.
    musicFade.Stop();
    music->volume = 0.0f;
    ActionSound(fanfars, 1.0f);
    // Without a fanfare clip the wait is zero and the music rises at once.
    co_await GameSeconds(fanfars ? fanfars->Length() : 0.0f);
    FadeIn(*music, nullptr);
}

}  // namespace Corvid
