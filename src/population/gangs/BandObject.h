#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The values are weapon ids.
enum class BandWeapons { Fist = 0, Pistol = 1, AK47 = 11 };

/// A gang's site, where its band stands while the player is near. It is known by its place among its siblings.
class BandObject : public Component {
public:
    Refs<Object> positions;  ///< One for each member.
    int minHP = 80;
    int maxHP = 100;
    std::vector<BandWeapons> weapons;
    int money = 100;  ///< That each member drops.
    float visionRadius = 30.0f;
    float activateDistance = 100.0f;
    float deactivateDistance = 100.0f;
    int spawnChance = 100;  ///< Per cent.
    int agressChance = 100;
    bool attackImmediately = false;
    bool onlyOneSpawnInGame = false;  ///< Stays cleared for good.
    bool oneSpawnInSession = false;   ///< Stays cleared until the next respawn.

    using ISeeU = Event<>;
    ISeeU OnSee;         ///< The alarm.
    bool spawn = false;  ///< The band is placed.

    void SpawnBand();

    /// Puts back the members that have not woken up.
    void DistanceBand();
    void Death(DestroyGameObject& dgo);
    void SeingPlayer(DestroyGameObject& dgo);

    /// A member has left the world, and may next belong to another band.
    void Forget(const DestroyGameObject& dgo);
    void RefreshPosition();

private:
    void OnCreate() override { index = Self().SiblingIndex(); }
    void OnStart() override;
    bool IsClearedForGood() const;
    bool IsMember(const DestroyGameObject& dgo) const;

    Refs<DestroyGameObject> bandits;
    int counter = 0;  ///< Members killed since the band was placed.
    int index = 0;    ///< As it was when the scene loaded.
};

}  // namespace Corvid
