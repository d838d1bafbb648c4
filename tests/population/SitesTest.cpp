/*
 * Checks the fixed sites and figures of the island: gang camps, army tanks, the partner, hidden
 * targets and props that collide by area. Many tests start the game twice, acting in the first run
 * and checking in the second what was remembered. Damage and events are delivered straight to the
 * objects, so aiming plays no part in the results.
 */
#include "core/progress/ProfileKeys.h"
#include "core/weapons/VehicleHit.h"
#include "platform/physics/Collider.h"
#include "platform/store/Store.h"
#include "population/PopulationTest.h"
#include "population/gangs/AITankScene.h"
#include "population/gangs/BandManager.h"
#include "population/gangs/BandObject.h"
#include "population/partner/PartnerManager.h"
#include "population/people/MissionEnemy.h"
#include "population/world/CollidersOnMap.h"
#include "population/world/ShootingAch.h"

namespace Corvid {
namespace {

class SitesTest : public PopulationTest {
protected:
    static int PartnersInWorld() {
        // Searches with Search::All, so that a spare partner who is merely hidden would be counted
        // too.
        const auto people = FindAllByType<AIManager>(Search::All);
        return static_cast<int>(
            std::ranges::count(people, Fraction::Friend, [](auto* one) { return one->states->fraction; }));
    }
};

TEST_F(SitesTest, AGangRaisesTheAlarmAndStaysClearedWhereSoAuthored) {
    const Profile profile{.health = 5000, .emptyStreets = true};
    // Index of the camp that stays empty once cleared; the camp at index 0 fills up again.
    constexpr int kForGood = 2;
    for (const int index : {0, kForGood}) {
        const auto& camp = Island().gangSites.at(index);
        // Searches anew at each call, taking only those within 30 of this camp's centre, so other
        // gangs do not count.
        const auto members = [&] {
            std::vector<MissionEnemy*> near = FindAllByType<MissionEnemy>();
            std::erase_if(near, [&](auto* one) { return Distance(one->Self().Position(), camp.centre.position) > 30; });
            return near;
        };
        StartGame(profile);
        // Puts him 4 metres in front of the first member, where he is bound to be noticed.
        PutPlayerAt(camp.members.front() * At(kForward * 4.0f));
        Seconds(2);
        ASSERT_EQ(members().size(), camp.members.size());
        // The loop runs over a list made once, so killing members on the way does not upset it.
        for (const MissionEnemy* member : members()) {
            const auto& mind = member->Self().Need<AIManager>();
            EXPECT_EQ(mind.target.Get(), &Player());
            Kill(mind);
        }
        Frames(2);
        // Gang members killed in the player's name earn him no stars, unlike civilians.
        EXPECT_EQ(Police().stars, 0);

        // The second start tells the camps apart: the first has its members back, the other must
        // be empty.
        StartGame(profile);
        PutPlayerAt(camp.centre);
        Frames(5);
        EXPECT_EQ(members().empty(), index == kForGood);
    }
}

TEST_F(SitesTest, TanksShootAndKeepTheirOwnKeysWhateverOrderTheyDieIn) {
    StartGame({.health = 5000, .emptyStreets = true});
    // Tanks are recognised by where they stand, not by their order in the search, which may change
    // as tanks are destroyed. Null means that none stands within 5 of the place.
    const auto tankAt = [](int index) -> Object* {
        for (const AITankScene* tank : FindAllByType<AITankScene>()) {
            if (Distance(tank->Self().Position(), Island().worldTanks.at(index).position) < 5) return &tank->Self();
        }
        return nullptr;
    };
    PutPlayerAt(At(tankAt(1)->Position() + tankAt(1)->Forward() * 25.0f));
    EXPECT_TRUE(RunUntil([] { return Player().curHealth < 5000; }, 20));

    // Destroys the outer two and leaves the middle one. If a tank's record followed its rank among
    // the survivors, the loss of 2 could be booked to 1, and the checks after the restart would
    // show it.
    for (const int index : {0, 2}) {
        tankAt(index)->Need<VehicleHit>().HitVehicle(1e6f, &Player(), Fraction::Friend, true);
        Seconds(1);
    }
    StartGame();
    EXPECT_TRUE(tankAt(0)) << "the army replaces its own";
    EXPECT_TRUE(tankAt(1));
    EXPECT_FALSE(tankAt(2));
}

TEST_F(SitesTest, ThereIsOnlyEverOnePartnerAndHeKeepsHisLevel) {
    StartGame({.money = 8000, .emptyStreets = true});
    PartnerManager& agency = *PartnerManager::inst;
    // Asking three times must still leave a single partner.
    for (int i = 0; i < 3; ++i) agency.AddPartner();
    Frames(2);
    EXPECT_EQ(PartnersInWorld(), 1);

    agency.LevelUp();
    agency.BuyPartner();
    EXPECT_FALSE(agency.purchased) << "the level took all the money";

    // He dies by an enemy's hand; the player then goes far away and waits over half a minute for
    // him to return.
    Kill(*agency.partner->aiManager, Fraction::Enemy);
    PutPlayerAt(Island().tankField.player);
    Seconds(31);
    EXPECT_EQ(PartnersInWorld(), 1);
    EXPECT_FALSE(agency.partner->states.isDead);
    // The weapon shows that the level bought before his death still holds.
    EXPECT_EQ(agency.partner->aiManager->hashWeapon, WeaponId::kScorp);
}

TEST_F(SitesTest, ThePartnerShootsAtWhoeverAttacksThePlayer) {
    StartOnEmptyStreet({.money = 3000, .health = 5000});
    PartnerManager::inst->BuyPartner();
    PartnerManager::inst->WarpPartner();
    const AIManager& attacker = Citizen(Ahead(10, 7), AIAgressive::shooter);
    // Goes through the object to reach the same person unconstrained, since `attacker` itself is a
    // const reference.
    attacker.Self().Need<AIManager>().AttackPlayer();
    // The player never fires here, so the attacker's death is the partner's work.
    EXPECT_TRUE(RunUntil([&] { return attacker.states->states.isDead; }, 25));
}

TEST_F(SitesTest, EachHiddenTargetCountsOnceAndTheLastPays) {
    StartGame({.emptyStreets = true});
    const auto shoot = [](const ShootingAch* target) {
        // The second hit on the same target must not be counted.
        for (int twice = 0; twice < 2; ++twice)
            target->Self().Need<VehicleHit>().HitVehicle(1, &Player(), Fraction::Friend, false);
    };
    shoot(FindByType<ShootingAch>());
    StartGame();
    const auto left = FindAllByType<ShootingAch>();
    // The target hit in the first run is remembered, so one fewer is left after the restart.
    ASSERT_EQ(std::ssize(left), ShootingAch::kCount - 1);
    std::ranges::for_each(left, shoot);
    // Had the double hits counted, the total would exceed the number of targets.
    EXPECT_EQ(Store::GetInt(Keys::kTargetsFound), ShootingAch::kCount);
    EXPECT_EQ(Progress().money, 100000);
}

TEST_F(SitesTest, APartnerShownAgainListensOnce) {
    StartOnEmptyStreet({.money = 3000});
    PartnerManager& agency = *PartnerManager::inst;
    agency.BuyPartner();
    agency.WarpPartner();
    AIManager& partner = *agency.partner->aiManager;
    StatesManager& first = *Citizen(Ahead(30, 7), AIAgressive::passive).states;
    StatesManager& second = *Citizen(Ahead(30, -7), AIAgressive::passive).states;
    // Hiding, showing and adding him again are the steps that could leave him subscribed to the
    // player's events twice.
    agency.HidePartner(true);
    agency.HidePartner(false);
    agency.AddPartner();
    agency.WarpPartner();
    Frames(2);
    Player().targetEvent(first, false);
    ASSERT_EQ(partner.target.Get(), &first);
    // Four hits on another leave his target alone, and the fifth changes it. Were he listening
    // twice, each hit would count as two and he would switch at the third.
    for (int hit = 0; hit < 4; ++hit) Player().targetEvent(second, true);
    EXPECT_EQ(partner.target.Get(), &first) << "he keeps his target for four of the player's hits on others";
    Player().targetEvent(second, true);
    EXPECT_EQ(partner.target.Get(), &second);
}

TEST_F(SitesTest, PropsCollideOnlyInTheAreaWhereThePlayerIs) {
    StartGame({.emptyStreets = true});
    const auto& areas = FindByType<CollidersOnMap>()->areas;
    // A collider that no longer exists counts as off.
    const auto on = [](const Ref<Collider>& collider) { return collider && collider->IsEnabled(); };
    // The second step also shows that the area entered in the first is switched off again.
    for (const int step : {1, 2}) {
        SCOPED_TRACE(step);
        const auto next = std::ranges::find_if(areas, [](const auto& area) {
            // Picks an area that is off, has colliders and does not hold the player, so that its
            // colliders can only come on through his arrival.
            return !area.areaEnable && !area.colliders.empty() && !area.planeCoord.Contains(PlayerPosition());
        });
        ASSERT_NE(next, areas.end());
        PutPlayerAt(At(next->area->Position()));
        Frames(3);
        EXPECT_TRUE(std::ranges::all_of(next->colliders, on));
        for (const auto& other : areas) {
            if (&other == &*next) continue;
            for (const auto& collider : other.colliders) {
                // Areas may share a collider; one that also belongs to the current area is rightly
                // on.
                const bool shared = std::ranges::find(next->colliders, collider) != next->colliders.end();
                EXPECT_TRUE(shared || !on(collider)) << collider->Self().name;
            }
        }
    }
}

}  // namespace
}  // namespace Corvid
