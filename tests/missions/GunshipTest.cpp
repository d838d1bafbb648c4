/*
 * Plays the helicopter battles far enough to pin down when the craft can be hurt, how long it
 * takes to kill, where it flies and what loses the mission. A test begins the mission through the
 * base fixture, and those that need the fight itself then wait until the craft's canHit is set.
 * Verdicts are read as time windows: undecided for so many seconds, then decided within a few
 * more.
 */
#include "MissionTest.h"
#include "content/city/Places.h"
#include "content/weapons/Armoury.h"
#include "core/weapons/Weapon.h"
#include "missions/battles/Helicopter.h"

namespace Corvid {
namespace {

class Gunship : public MissionTest {
protected:
    Helicopter& AwaitBattle() {
        // Needs a helicopter mission already begun, as First gives null when it finds nothing and
        // the result is dereferenced at once.
        Helicopter& gunship = *First<Helicopter>();
        EXPECT_TRUE(pilot.Until([&] { return gunship.canHit; }, 20.0f));
        return gunship;
    }

    // Passed to waits as their per-step action, so that the gunship's fire cannot decide the
    // mission while something else is being timed.
    static void Heal() { Player().curHealth = Player().maxHealth; }
};

TEST_F(Gunship, CannotBeHurtOnItsWayInAndIsBeatenOnlyWhenItCrashes) {
    Begin(Type::BattleHelic);
    // Lands before canHit is set. If it counted, no craft would be left to wait for.
    First<Helicopter>()->OnHit(1e6f);
    // A Ref turns false once its object is destroyed, which is how the crash is noticed below.
    const Ref<Helicopter> gunship = AwaitBattle();
    EXPECT_TRUE(Director().heliBar->IsActive());

    // Takes exactly the health that is left. The bar goes at once, but the craft still has to come
    // down.
    gunship->OnHit(gunship->hp);
    EXPECT_FALSE(Director().heliBar->IsActive());
    ASSERT_TRUE(pilot.Until([&] { return !gunship; }, 5.0f));
    // The two waits add up: the verdict falls between 1.5 and 2 seconds after the craft is gone.
    EXPECT_FALSE(pilot.Until(IsMissionDecided, 1.5f));
    EXPECT_TRUE(pilot.Until(IsMissionDecided, 0.5f));
}

TEST_F(Gunship, KillsAPlayerWhoStandsStillButNotAtOnce) {
    Begin(Type::BattleHelic);
    AwaitBattle();
    EXPECT_FALSE(pilot.Until(IsMissionDecided, 12.0f));
    EXPECT_TRUE(pilot.Until(IsMissionDecided, 60.0f));
    EXPECT_TRUE(HasFailed());
}

TEST_F(Gunship, TakesTheFarthestPointWhenNoneIsFarEnough) {
    Begin(Type::BattleHelic);
    Helicopter& gunship = AwaitBattle();
    // Chosen from where the player stands now. The test does not move him afterwards, so the
    // choice holds for the wait below.
    const Ref<Object> farthest = std::ranges::max(gunship.ways[1].points, {}, [](const Ref<Object>& point) {
        return SquaredDistanceToPlayer(point->Position());
    });
    gunship.radiusReact = 500.0f;
    EXPECT_TRUE(pilot.Until([&] { return Distance(gunship.Self().Position(), farthest->Position()) < 11.0f; }, 8.0f));
}

TEST_F(Gunship, LeavingTheFortForTenSecondsOnEndFailsTheBattle) {
    const Content::City::Area& fort = Content::City::Places::Get().gunshipGround.area;
    // Half the fort's depth back from its pose, then 4 forward again: with a depth of 60 that is
    // -26 along its forward axis. The outside point lies 12 further back.
    const Vec3 inside = fort.pose.ToOuter(kForward * (4.0f - 0.5f * fort.size.z));
    const Vec3 outside = inside - fort.pose.Forward() * 12.0f;
    Begin(Type::BattleHelic);
    PutPlayerAt(At(inside));
    ASSERT_TRUE(pilot.WalkTo(outside));
    // A first spell of 5 seconds outside, followed by 11 inside. Were the count to run on after
    // his return, it would pass ten seconds and fail the battle.
    pilot.Until(IsMissionDecided, 5.0f, Heal);
    ASSERT_TRUE(pilot.WalkTo(inside));
    EXPECT_FALSE(pilot.Until(IsMissionDecided, 11.0f, Heal));

    ASSERT_TRUE(pilot.WalkTo(outside));
    // Starts from nothing again: 7 seconds are not enough, and 3 more complete the ten.
    EXPECT_FALSE(pilot.Until(IsMissionDecided, 7.0f, Heal));
    EXPECT_TRUE(pilot.Until(IsMissionDecided, 3.0f, Heal));
    EXPECT_TRUE(HasFailed());
}

struct Battle {
    RepeatMissions type;
    int gunships;
};

class GunshipHealth : public Gunship, public testing::WithParamInterface<Battle> {};

// By then the story has paid for a rifle and a few refills, and he hits with about half of what he fires while he
// dodges: more health than that and he runs out of vests before it falls.
TEST_P(GunshipHealth, FallsWhenHalfOfTheRoundsThatHeBringsHit) {
    constexpr int kRoundsHeBrings = 240;
    const std::vector<WeaponPtr> guns = Content::PlayerWeapons({});
    const Weapon& rifle = **std::ranges::find(guns, WeaponId::kAk47, &Weapon::id);
    Begin(GetParam().type);
    // Multiplies the first craft's health, so two gunships must share the same allowance of 120
    // hits.
    const float health = GetParam().gunships * AwaitBattle().hp;
    EXPECT_LE(health, 0.5f * kRoundsHeBrings * rifle.damage);
}

INSTANTIATE_TEST_SUITE_P(Battles, GunshipHealth,
                         testing::Values(Battle{RepeatMissions::BattleHelic, 1}, Battle{RepeatMissions::TwoHelic, 2}));

}  // namespace
}  // namespace Corvid
