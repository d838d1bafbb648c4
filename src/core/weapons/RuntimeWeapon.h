#pragma once

#include <deque>

#include "core/Prelude.h"
#include "core/weapons/Weapon.h"

namespace Corvid {

class WeaponHook;

/// One character's live copy of a weapon.
struct RuntimeWeapon {
    int curAmmo = 0;         ///< Rounds loaded.
    int curCarrying = 0;     ///< Rounds besides.
    float lastFired = 0.0f;  ///< Real time.
    Ref<Object> m_instance;
    Ref<WeaponHook> w_hook;
    WeaponPtr w_actual;

    int Rounds() const;

    /// Fills the magazine from `rounds` and carries the rest.
    void Load(int rounds);

    /// Spends a round, with flash and sound.
    void ShootWeapon();
    void StopParticle();

    /// The firing sound, heard flat.
    void PlayAudio();
};

struct RuntimeReferences {
    std::deque<RuntimeWeapon> runtime_weapons;  ///< In catalogue order.

    void Init() { runtime_weapons.clear(); }

    /// Puts `model` away in the right hand of `anim`.
    void WeaponToRuntimeWeapon(const WeaponPtr& w, Object& model, Animator& anim);

    /// Null for an id that is not in the catalogue.
    RuntimeWeapon* Find(int id);
};

}  // namespace Corvid
