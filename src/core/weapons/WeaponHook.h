#pragma once

#include <functional>

#include "core/Prelude.h"
#include "core/hub/Variables.h"
#include "core/weapons/Weapon.h"
#include "platform/audio/Mixer.h"

namespace Corvid {

class BulletPath;

/// On a weapon's model: its flash and its voice.
class WeaponHook : public Component {
public:
    Ref<Object> leftHandIK;
    std::shared_ptr<BoolVariable> scope;  ///< While set, no flash shows.
    MixerGroup mixer = MixerGroup::SFX;

    void Init();
    void Shoot();
    void StopParticle();

    /// `s` is 1 for a sound from the weapon's place and 0 for a flat one.
    void PlayAudio(const AudioHolder& a, float s);

    /// Told true when the model is drawn and false when it is put away, by whatever holds it at a hand.
    std::function<void(bool)> onDrawn;

private:
    void OnEnable() override;
    void OnDisable() override;

    Refs<ParticleSystem> particles;
    Ref<BulletPath> path;
    Ref<AudioSource> source;
};

}  // namespace Corvid
