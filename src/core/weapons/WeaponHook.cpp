/*
 * Plays the flash, the projectile and the sounds of a weapon's model. Init must run once before
 * the others, because it finds the particles and creates the audio source; a second call would add
 * another source and list each particle system twice.
 */
#include "core/weapons/WeaponHook.h"

#include "core/projectiles/BulletPath.h"
#include "core/services/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"

namespace Corvid {

void WeaponHook::Init() {
    source = Self().AddChild("audio holder", {kForward}).Add<AudioSource>();
    source->group = mixer;
    if (AudioManager::inst) source->rollOff = AudioManager::inst->soundWeapon;
    path = Self().Get<BulletPath>();
    for (ParticleSystem* system : Self().GetAllInChildren<ParticleSystem>(Search::All)) particles.emplace_back(system);
}

void WeaponHook::Shoot() {
    if (!scope || !scope->value) {
        for (const auto& system : particles) system->Play();
    }
    // The scope hides the flash alone: a grenade leaves either way.
    if (path) path->ShootGrenade();
}

void WeaponHook::StopParticle() {
    for (const auto& system : particles) system->Stop();
}

void WeaponHook::PlayAudio(const AudioHolder& a, float s) {
    // GetClip would give null here.
    if (a.clips.empty()) return;
    source->pitch = a.GetPitch();
    source->spatialBlend = s;
    source->PlayOneShot(a.GetClip());
}

void WeaponHook::OnEnable() {
    if (onDrawn) onDrawn(true);
}

void WeaponHook::OnDisable() {
    if (onDrawn) onDrawn(false);
}

}  // namespace Corvid
