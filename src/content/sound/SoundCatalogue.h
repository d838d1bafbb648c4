/*
 * Maps each listed sound to a file name, a number of variants and whether it loops, in one table
 * fixed at compile time. A lookup finds the row by its Sound value, and the row then builds the
 * path of a variant's file. Rows can stand in any order, but the lookup in Sounds.cpp throws for a
 * sound that has none.
 */
#pragma once

#include <string>

#include "content/sound/Sound.h"

namespace Corvid::Content {

/// What the baker and the game agree on about a sound.
struct SoundEntry {
    Sound sound;
    // Must not be null, because Path appends it to a string. It is the stem of the file name, so
    // changing it changes which files are loaded.
    const char* name;
    // At least 1: Clip loads variant 0 whatever the count is, and Clips returns an empty vector
    // for 0.
    int variants = 1;
    bool loops = false;

    /// Below the data folder.
    std::string Path(int variant) const {
        // Variants count from 0, so "pistol" with 3 variants has sounds/pistol-0.ogg to
        // sounds/pistol-2.ogg. The number is not checked against variants here; callers keep it in
        // range.
        return std::string("sounds/") + name + "-" + std::to_string(variant) + ".ogg";
    }
};

// Names the fourth field of a row, where a bare true would say nothing.
inline constexpr bool kLoops = true;

// Fields are filled by position, so a looping row has to spell out its variant count first, as in
// 1, kLoops. Some recipes depend on the counts: RadioCall has five calls for the 5 of PoliceRadio
// and throws beyond them, and BulletImpact adds its ricochet only to variant 3, the last of 4.
inline constexpr SoundEntry kSoundCatalogue[] = {
    {Sound::Pistol, "pistol", 3},
    {Sound::Revolver, "revolver", 2},
    {Sound::Uzi, "uzi", 3},
    {Sound::Scorp, "scorp", 3},
    {Sound::Shotgun, "shotgun", 2},
    {Sound::Apc9, "apc9", 3},
    {Sound::M16, "m16", 3},
    {Sound::Ak47, "ak47", 3},
    {Sound::Sniper, "sniper", 2},
    {Sound::GrenadeLauncher, "grenade-launcher", 2},
    {Sound::Rpg, "rpg", 1},
    {Sound::Flame, "flame", 3},
    {Sound::Minigun, "minigun", 3},
    {Sound::MinigunSpinUp, "minigun-spin-up", 1},
    {Sound::MinigunSpin, "minigun-spin", 1, kLoops},
    {Sound::MinigunSpinDown, "minigun-spin-down", 1},
    {Sound::Reload, "reload", 1},
    {Sound::ReloadRocket, "reload-rocket", 1},
    {Sound::EmptyClick, "empty-click", 1},
    {Sound::TankGun, "tank-gun", 1},
    {Sound::GunshipMinigun, "gunship-minigun", 1, kLoops},
    {Sound::RocketLaunch, "rocket-launch", 1},
    {Sound::Explosion, "explosion", 3},
    {Sound::BigExplosion, "big-explosion", 2},
    {Sound::BulletImpact, "bullet-impact", 4},
    {Sound::Punch, "punch", 3},
    {Sound::Step, "step", 5},
    {Sound::SwimStroke, "swim-stroke", 2},
    {Sound::MaleHurt, "male-hurt", 4},
    {Sound::MaleScream, "male-scream", 3},
    {Sound::MaleDeath, "male-death", 3},
    {Sound::MaleBurning, "male-burning", 2},
    {Sound::FemaleHurt, "female-hurt", 4},
    {Sound::FemaleScream, "female-scream", 3},
    {Sound::FemaleDeath, "female-death", 3},
    {Sound::FemaleBurning, "female-burning", 2},
    {Sound::EngineSmall, "engine-small", 1, kLoops},
    {Sound::EngineSports, "engine-sports", 1, kLoops},
    {Sound::EngineTruck, "engine-truck", 1, kLoops},
    {Sound::EngineBike, "engine-bike", 1, kLoops},
    {Sound::EngineBoat, "engine-boat", 1, kLoops},
    {Sound::EngineTank, "engine-tank", 1, kLoops},
    {Sound::EngineStart, "engine-start", 1},
    {Sound::Rotor, "rotor", 1, kLoops},
    {Sound::Boost, "boost", 1, kLoops},
    {Sound::Skid, "skid", 1, kLoops},
    {Sound::Crash, "crash", 3},
    {Sound::Horn, "horn", 3},
    {Sound::TruckHorn, "truck-horn", 1},
    {Sound::Siren, "siren", 1, kLoops},
    {Sound::DoorOpen, "door-open", 1},
    {Sound::DoorClose, "door-close", 1},
    {Sound::Splash, "splash", 2},
    {Sound::PhoneRing, "phone-ring", 1, kLoops},
    {Sound::CashMachineCrash, "cash-machine-crash", 1},
    {Sound::ElectricFizz, "electric-fizz", 1},
    {Sound::Leaves, "leaves", 2},
    {Sound::TargetDing, "target-ding", 1},
    {Sound::RangeTargetHit, "range-target-hit", 1},
    {Sound::CrateCrash, "crate-crash", 2},
    {Sound::Coins, "coins", 1},
    {Sound::PickupAmmo, "pickup-ammo", 1},
    {Sound::PickupHealth, "pickup-health", 1},
    {Sound::PickupArmour, "pickup-armour", 1},
    {Sound::PickupStar, "pickup-star", 1},
    {Sound::PickupKey, "pickup-key", 1},
    {Sound::PickupRepair, "pickup-repair", 1},
    {Sound::Click, "click", 1},
    {Sound::WeaponClick, "weapon-click", 1},
    {Sound::MessagePop, "message-pop", 1},
    {Sound::Typing, "typing", 1, kLoops},
    {Sound::PoliceRadio, "police-radio", 5},
    {Sound::Playlist, "playlist", 4},
    {Sound::MissionDrive, "mission-drive", 1, kLoops},
    {Sound::MissionFight, "mission-fight", 1, kLoops},
    {Sound::Club, "club", 1, kLoops},
    {Sound::Menu, "menu", 1, kLoops},
    {Sound::Win, "win", 1},
    {Sound::Lose, "lose", 1},
    {Sound::Fanfare, "fanfare", 1},
};

}  // namespace Corvid::Content
