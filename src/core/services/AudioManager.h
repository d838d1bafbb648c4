#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The game scene's shared sounds and its music.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> inst;

    Template source;           ///< Of positional one-shots; its root has an AudioSource.
    Ref<AudioSource> action;   ///< Interface and effect one-shots.
    Ref<AudioSource> music;    ///< The playlist and mission music.
    Ref<AudioSource> menuMus;  ///< The pause menu's music.
    Ref<AudioSource> text;     ///< The typing loop.
    Ref<AudioSource> policeSiren;
    Curve soundWeapon;  ///< The roll-off of weapons.
    std::vector<ClipPtr> policeRadio;
    std::vector<ClipPtr> musicClips;
    std::vector<ClipPtr> clicks;  ///< The interface's, then the weapon menu's.
    ClipPtr leafs, bzdin, fanfars;

    void Click();
    void WeaponClick();
    void ActionSound(const ClipPtr& clip, float volume);
    void PoliceTalk(int num);
    void SirenSound(bool on);
    void TextAudio(bool play);
    void InstSource(const ClipPtr& clip, Vec3 position);

    /// Holds the playlist back. Without a clip the music fades out.
    void MissionMusic(const ClipPtr& clip);
    void StopMisMusic();
    void PlayMenuMusic();
    void ExitMenu();
    void PlayFanfars() { Start(FanfarsIE()); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void FadeIn(AudioSource& faded, const ClipPtr& clip);
    void FadeOut(AudioSource& faded);
    RoutineHandle& FadeOf(const AudioSource& faded) { return music == &faded ? musicFade : menuFade; }
    Routine FanfarsIE();

    RoutineHandle musicFade;
    RoutineHandle menuFade;
    int curMusic = 0;
    bool inMis = false;
};

}  // namespace Corvid
