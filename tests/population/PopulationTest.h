/*
 * Shared ground for the population tests: it empties a street, puts the player on it, and supplies
 * people whose temper and place the test chooses. StartOnEmptyStreet comes first, because it sets
 * the pose from which Ahead measures. People come from the game's own pools, so tests can return
 * them there.
 */
#pragma once

#include "content/city/Places.h"
#include "content/city/RoadGraph.h"
#include "platform/scene/Find.h"
#include "population/people/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/pools/CreateAI.h"
#include "population/pools/DestroyGameObject.h"
#include "population/pools/PoolerForAI.h"
#include "population/traffic/AIVehicle.h"
#include "support/GameTest.h"

namespace Corvid {

class PopulationTest : public GameTest {
protected:
    static const Content::City::Places& Island() { return Content::City::Places::Get(); }
    static PoliceManager& Police() { return *PoliceManager::inst; }
    static PoolerForAI& Pools() { return *PoolerForAI::instance; }

    /// Starts with the player in the middle of a long street, looking along it, and with nobody coming.
    void StartOnEmptyStreet(const Profile& profile = {}) {
        StartGame(profile);
        // Stops the spawner, so that newcomers are only those the test itself places.
        CreateAI::inst->SetEnabled(false);
        const auto& paths = Content::City::RoadGraph::Get().paths;
        // Takes the third node of the path with the most nodes, which leaves road both behind and
        // ahead of the player.
        street = std::ranges::max(paths, {}, [](const auto& path) { return path.nodes.size(); }).nodes.at(2);
        PutPlayerAt(street);
        Seconds(0.5f);
    }

    Vec3 Ahead(float metres, float right = 0.0f) const {
        return street.position + street.rotation * Vec3{right, 0.0f, metres};
    }

    static AIManager& Citizen(Vec3 place, AIAgressive temper) {
        auto& person = Pools().TakeFromPool(PoolObjs::humans, place)->Need<AIManager>();
        person.Init(nullptr);
        // Set after Init, so that the test's choice of temper and weapon holds over whatever Init
        // has picked.
        person.aiAgressive = temper;
        person.hashWeapon = temper == AIAgressive::shooter ? WeaponId::kPistol : WeaponId::kFists;
        return person;
    }

    static AIManager& Officer(Vec3 place) {
        auto& officer = Pools().TakeFromPool(PoolObjs::polices, place)->Need<AIManager>();
        officer.InitPolice(nullptr, 1, -1);
        return officer;
    }

    // By default the kill counts as the player's side's and can earn stars; pass Enemy for a death
    // he should not be blamed for.
    static void Kill(const AIManager& person, Fraction by = Fraction::Friend) {
        person.states->ExplosionHit(10000.0f, by, StatesManager::ExplosFrom::Rocket, true);
    }

    Pose street;
};

}  // namespace Corvid
