#pragma once

#include "core/Prelude.h"

namespace Corvid {

enum class WeaponType { melee, pistol, rifle, minigun, rocket, flame };

/// The ids of the weapons, which are also part of the profile's keys.
namespace WeaponId {
inline constexpr int kFists = 0;
inline constexpr int kPistol = 1;
inline constexpr int kRevolver = 2;
inline constexpr int kUzi = 3;
inline constexpr int kScorp = 4;
inline constexpr int kShotgun = 5;
inline constexpr int kApc9 = 6;
inline constexpr int kM16 = 10;
inline constexpr int kAk47 = 11;
inline constexpr int kSniper = 15;
inline constexpr int kGrenadeLauncher = 17;
inline constexpr int kRpg = 18;
inline constexpr int kFlame = 19;
inline constexpr int kMinigun = 20;
}  // namespace WeaponId

/// The right hand's pose while aiming, in the space of the aim pivot.
struct IKPositions {
    Vec3 pos;
    Vec3 rot;  ///< Euler angles.
};

/// Variants of one sound. Without clips it is silent.
struct AudioHolder {
    std::vector<ClipPtr> clips;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;

    ClipPtr GetClip() const { return clips.empty() ? nullptr : Random().Pick(clips); }
    float GetPitch() const { return Random().Range(minPitch, maxPitch); }
};

struct W_AudioHolder {
    AudioHolder firing;
    AudioHolder reload;
    AudioHolder empty;
};

/// The data asset of one weapon.
struct Weapon {
    int id = 0;
    IKPositions m_h_ik;
    Template model;  ///< Its root carries a WeaponHook.
    W_AudioHolder audio;
    int bulletAmount = 1;  ///< Rays in a shot.
    float spread = 0.0f;
    float range = 50.0f;    ///< Metres.
    float fireRate = 0.1f;  ///< The least seconds between shots.
    int magazineAmmo = 30;
    int maxAmmo = 160;  ///< Rounds carried by a new character.
    float damage = 5.0f;
    float randomDamage = 1.0f;     ///< Either way.
    bool onIdleDisableOh = false;  ///< The left hand lets go while not aiming.
    bool scope = false;
    bool useGren = false;  ///< Fires through its model's BulletPath instead of rays.
    WeaponType weaponType = WeaponType::melee;
    Curve recoilY;  ///< The muzzle's climb over one cycle, in right angles.
    Curve recoilZ;  ///< The push along the aim, in metres.
};

}  // namespace Corvid
