/*
 * Sets up the AudioManager with a child source for each of its fixed channels, and loads the clips
 * it chooses from. Sounds placed in the world work differently: the manager is given a function
 * that builds such a source, not a finished one.
 */
#include "content/scenes/game/GameScene.h"
#include "content/sound/Sounds.h"
#include "core/services/AudioManager.h"
#include "platform/audio/AudioSource.h"

namespace Corvid::Content {
namespace {

constexpr float kSirenVolume = 0.25f;  ///< It runs for the whole of a chase.

AudioSource& AddSource(Object& parent, const char* name, MixerGroup group, ClipPtr looped = nullptr) {
    AudioSource& source = parent.AddChild(name).Add<AudioSource>();
    source.group = group;
    // Decided before the pointer is moved from, since it may be null afterwards. A source given no
    // clip doesn't loop.
    source.loop = looped != nullptr;
    source.clip = std::move(looped);
    return source;
}

void BuildOneShot(Object& root) {
    root.name = "One-shot";
    AudioSource& source = root.Add<AudioSource>();
    source.spatialBlend = 1.0f;
    source.minDistance = 8.0f;
}

}  // namespace

void AddSound() {
    Object& root = Object::Create("Audio");
    AudioManager& audio = root.Add<AudioManager>();
    audio.source = BuildOneShot;
    audio.action = AddSource(root, "Actions", MixerGroup::UI);
    // Gets no clip here and so doesn't loop, unlike the menu music below; the playlist goes to the
    // manager as musicClips.
    audio.music = AddSource(root, "Music", MixerGroup::Music);
    audio.menuMus = AddSource(root, "Menu music", MixerGroup::Music, Clip(Sound::Menu));
    audio.text = AddSource(root, "Typing", MixerGroup::UI, Clip(Sound::Typing));
    audio.policeSiren = AddSource(root, "Siren", MixerGroup::SFX, Clip(Sound::Siren));
    // Set through the manager's own link, which the line above has just filled.
    audio.policeSiren->volume = kSirenVolume;
    audio.soundWeapon = {{0.0f, 1.0f}, {0.07f, 1.0f}, {0.25f, 0.5f}, {0.6f, 0.2f}, {1.0f, 0.0f}};
    audio.policeRadio = Clips(Sound::PoliceRadio);
    audio.musicClips = Clips(Sound::Playlist);
    audio.clicks = {Clip(Sound::Click), Clip(Sound::WeaponClick)};
    audio.leafs = Clip(Sound::Leaves);
    audio.bzdin = Clip(Sound::TargetDing);
    audio.fanfars = Clip(Sound::Fanfare);
}

}  // namespace Corvid::Content
