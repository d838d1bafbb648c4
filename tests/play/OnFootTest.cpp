#include "content/city/Places.h"
#include "content/people/Characters.h"
#include "content/weapons/Armoury.h"
#include "core/hub/ResourcesManager.h"
#include "population/people/AIManager.h"
#include "support/PlayTest.h"

namespace Corvid {
namespace {

class OnFoot : public PlayTest {
protected:
    const Content::City::Places& places = Content::City::Places::Get();
};

TEST_F(OnFoot, WalksAcrossTheIsland) {
    StartGame({.emptyStreets = true});
    EXPECT_TRUE(pilot.WalkTo(places.savePoints.at(2).position, {.within = 3, .seconds = 150, .sprint = true}));
}

TEST_F(OnFoot, EveryWeaponBringsAManDown) {
    StartGame({.health = 1000, .weapons = Profile::EveryGun(), .emptyStreets = true});
    const auto catalogue = Share<ResourcesManager>({.all_weapons = Content::AIWeapons()});
    for (const WeaponPtr& weapon : Player().r_manager->all_weapons) {
        SCOPED_TRACE(weapon->id);
        Object& man = Instantiate(Content::PersonTemplate(Content::Role::Citizen, 0, catalogue),
                                  places.playerStart.ToOuter({0, 0, 12}));
        man.Need<AIManager>().InitMission({});
        ASSERT_TRUE(pilot.Equip(weapon->id));
        EXPECT_TRUE(pilot.ShootDown(man.Need<StatesManager>(), 10));
        man.Destroy();
        ASSERT_TRUE(pilot.WalkTo(places.playerStart.position));
    }
}

}  // namespace
}  // namespace Corvid
