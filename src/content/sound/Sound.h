#pragma once

namespace Corvid::Content {

/// Everything that can be heard. SoundCatalogue.h says which of them loop, and how many variants each has.
enum class Sound {
    // Guns.
    Pistol,
    Revolver,
    Uzi,
    Scorp,
    Shotgun,
    Apc9,
    M16,
    Ak47,
    Sniper,
    GrenadeLauncher,
    Rpg,
    Flame,
    Minigun,
    MinigunSpinUp,
    MinigunSpin,
    MinigunSpinDown,
    Reload,
    ReloadRocket,
    EmptyClick,

    // Heavy arms and what they do.
    TankGun,
    GunshipMinigun,
    RocketLaunch,
    Explosion,
    BigExplosion,
    BulletImpact,

    // People.
    Punch,
    Step,
    SwimStroke,
    MaleHurt,
    MaleScream,
    MaleDeath,
    MaleBurning,
    FemaleHurt,
    FemaleScream,
    FemaleDeath,
    FemaleBurning,

    // Vehicles. An engine idles at a pitch of 0.6 and works hard at 1.1; the tank idles at 1.
    EngineSmall,
    EngineSports,
    EngineTruck,
    EngineBike,
    EngineBoat,
    EngineTank,
    EngineStart,
    Rotor,
    Boost,
    Skid,
    Crash,
    Horn,
    TruckHorn,
    Siren,
    DoorOpen,
    DoorClose,

    // Things in the street.
    Splash,
    PhoneRing,
    CashMachineCrash,
    ElectricFizz,
    Leaves,
    TargetDing,
    RangeTargetHit,
    CrateCrash,

    // Pickups.
    Coins,
    PickupAmmo,
    PickupHealth,
    PickupArmour,
    PickupStar,
    PickupKey,
    PickupRepair,

    // The interface.
    Click,
    WeaponClick,
    MessagePop,
    Typing,

    // In order: one to four stars, then the suspect is lost.
    PoliceRadio,

    // Music.
    Playlist,
    MissionDrive,
    MissionFight,
    Club,
    Menu,
    Win,
    Lose,
    Fanfare,
};

}  // namespace Corvid::Content
