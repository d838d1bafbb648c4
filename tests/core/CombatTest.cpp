/*
 * Plays out fights on the bare yard and checks the ammunition, armour and health that are left.
 * The fixture starts each game with every gun in the profile. A test then draws a gun, reports
 * keys, lets simulated time pass and reads the state, so the lengths of the waits are part of what
 * is tested.
 */
#include <fmt/format.h>

#include "core/CoreTest.h"
#include "core/camera/CameraHandler.h"
#include "core/hub/Tag.h"
#include "core/projectiles/GunshipWeapons.h"
#include "core/projectiles/PathPreview.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/time/Clock.h"

namespace Corvid {
namespace {

using namespace WeaponId;

class Combat : public CoreTest {
protected:
    Combat() { Start({.weapons = Profile::EveryGun()}); }
};

TEST_F(Combat, ArmourSoaksDamageFirstAndOwnBlastsHurtAFifth) {
    // With 10 armour, 14 damage uses up the armour and takes the remaining 4 from health. Damage
    // of 4.5 also costs just 4, as the fraction is dropped. A blast of 100 from his own side
    // counts as 20.
    const struct {
        int armour;
        float damage;
        Fraction side;
        int armourLeft, healthLeft;
    } cases[] = {{50, 14, Fraction::Enemy, 36, 100},
                 {10, 14, Fraction::Enemy, 0, 96},
                 {0, 4.5f, Fraction::Enemy, 0, 96},
                 {0, 100, Fraction::Friend, 0, 80}};
    for (const auto& c : cases) {
        // Both values are set anew so that the cases do not add up.
        Player().curHealth = 100;
        Player().curArmor = c.armour;
        Hurt(c.damage, c.side);
        EXPECT_EQ(Player().curArmor, c.armourLeft);
        EXPECT_EQ(Player().curHealth, c.healthLeft);
    }
}

TEST_F(Combat, ATapFromTheHipFiresOnceWhenTheGunIsUp) {
    const RuntimeWeapon& pistol = Draw(kPistol);
    Press("mouse left");
    // The button has long been released by now and the magazine is still full; the shot asked for
    // by the tap comes later, once the gun is up.
    Seconds(0.2f);
    EXPECT_EQ(pistol.curAmmo, 12);
    Seconds(1);
    EXPECT_EQ(pistol.curAmmo, 11);
}

TEST_F(Combat, TheMinigunSpinsUpAnewAfterEveryRelease) {
    const RuntimeWeapon& minigun = Draw(kMinigun);
    Set("mouse right", true);
    // Two holds of half a second fire nothing although they make a second together, so the spin is
    // not carried over a release. One hold of 1.6 s outlasts it and fires about 20 rounds.
    Hold("mouse left", 0.5f);
    Hold("mouse left", 0.5f);
    EXPECT_EQ(minigun.curAmmo, 200);
    Hold("mouse left", 1.6f);
    EXPECT_NEAR(minigun.curAmmo, 180, 2);
}

TEST_F(Combat, HeldFireKeepsItsRateWhateverTheFrameRate) {
    constexpr float kHeld = 1.5f;  // Seconds, within a magazine for each gun.
    Set("mouse right", true);
    for (const int id : {kUzi, kM16, kAk47}) {
        for (const float frame : {Engine::kFrameTime, 1.0f / 15.0f, Clock::kLongestFrame}) {
            SCOPED_TRACE(fmt::format("weapon {}, frames of {:.3f} s", id, frame));
            RuntimeWeapon& gun = Draw(id);
            // The magazine is refilled for each frame length, or the later runs could run dry and
            // count too few shots.
            gun.curAmmo = gun.w_actual->magazineAmmo;
            Set("mouse left", true);
            for (int i = 0; i < RoundToInt(kHeld / frame); ++i) engine.Frame(frame);
            Set("mouse left", false);
            Seconds(0.5f);
            // The fire rate is used as the seconds between two shots: at 0.1 the hold would give
            // 15. The tolerance covers a shot more or less at either end.
            EXPECT_NEAR(gun.w_actual->magazineAmmo - gun.curAmmo, kHeld / gun.w_actual->fireRate, 1.5f);
        }
    }
}

TEST_F(Combat, APausedGameIgnoresTheTrigger) {
    const RuntimeWeapon& rifle = Draw(kM16);
    Set("mouse right", true);
    Time::SetScale(0);
    Hold("mouse left", 1);
    EXPECT_EQ(rifle.curAmmo, 30);
}

TEST_F(Combat, AReloadMovesWhatThereIs) {
    RuntimeWeapon& rifle = Draw(kM16);
    // A magazine holds 30. With 25 loaded and 3 carried all 3 go in; with 10 loaded just 20 of the
    // 100 are taken. A full magazine or empty pockets change nothing.
    const struct {
        int loaded, carried, loadedAfter, carriedAfter;
    } cases[] = {{25, 3, 28, 0}, {10, 100, 30, 80}, {30, 5, 30, 5}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        rifle.curAmmo = c.loaded;
        rifle.curCarrying = c.carried;
        Press("r");
        // A reload that would move nothing must not start, as it would keep him busy for no gain.
        EXPECT_EQ(Player().states.isInteracting, c.loaded != c.loadedAfter);
        // The counter shows the result at once, while the reload still runs.
        EXPECT_EQ(Progress().ammoText->text, fmt::format("{}/{}", c.loadedAfter, c.carriedAfter));
        // Long enough for the reload to end, so that the next case does not find him busy.
        Seconds(1.6f);
    }
}

TEST_F(Combat, AShotStopsAtTheFirstThingInTheCrosshair) {
    Draw(kSniper);
    Set("mouse right", true);
    Seconds(1);
    EXPECT_TRUE(Hub().playerCamera->scopeImage->IsActive());
    // The camera's own x is taken for the targets, so that both stand one behind the other in its
    // line of sight.
    const float across = Hub().playerCamera->camObst->Position().x;
    const StatesManager& first = Dummy({across, 0, 60}, 1000);
    const StatesManager& second = Dummy({across, 0, 65}, 1000);
    Press("mouse left");
    EXPECT_NEAR(first.curHealth, 840, 20);
    EXPECT_EQ(second.curHealth, 1000);

    // A thin plate halfway to the targets has to stop all the shots of the following hold.
    Block({0, 1, 30}, {4, 4, 0.2f});
    const int health = first.curHealth;
    Hold("mouse left", 2.5f);
    EXPECT_EQ(first.curHealth, health);
}

TEST_F(Combat, DosesOfFireQueueUpAndSpareThePlayer) {
    StatesManager& man = Dummy({0, 0, 5}, 100);
    // Three doses are worth 24 points, but just 8 are taken at once and the other 16 follow over
    // the next two seconds.
    for (int dose = 0; dose < 3; ++dose) man.FlameHit();
    Player().FlameHit();
    EXPECT_EQ(man.curHealth, 92);
    Seconds(2);
    EXPECT_EQ(man.curHealth, 76);
    EXPECT_EQ(Player().curHealth, 100);
}

TEST_F(Combat, TheFlameGoesOutDuringAReload) {
    const ParticleSystem& jet = *Draw(kFlame).m_instance->GetInChildren<ParticleSystem>();
    Set("mouse left", true);
    Seconds(1);
    EXPECT_TRUE(jet.IsPlaying());
    // The trigger is still down here, so it is the reload that has to put out the flame.
    Press("r");
    EXPECT_FALSE(jet.IsPlaying());
}

TEST_F(Combat, AGrenadeLandsWhereItsArcShowsAndHurtsLessFartherOut) {
    Draw(kGrenadeLauncher);
    Hub().playerCamera->tiltAngle = -8;
    Set("mouse right", true);
    Seconds(1);
    const std::vector<Vec3> arc = TheOnly<PathPreview>()->points;
    // The first point of the arc under the yard's surface marks the landing, counted from the
    // yard's middle as Dummy expects. The arc must reach below the yard for this.
    const Vec3 landing = (*std::ranges::find_if(arc, [](Vec3 point) { return point.y < kYard.y; }) - kYard).Flat();
    // The three stand 1.5, 4 and 6 m from the landing: about 119 damage, about 84, and none beyond
    // the blast's reach.
    const StatesManager& near = Dummy(landing + kRight * 1.5f, 1000);
    const StatesManager& far = Dummy(landing + kRight * 4, 1000);
    const StatesManager& clear = Dummy(landing + kRight * 6, 1000);
    Press("mouse left");
    Seconds(3);
    EXPECT_NEAR(1000 - near.curHealth, 119, 12);
    EXPECT_NEAR(1000 - far.curHealth, 84, 6);
    EXPECT_EQ(clear.curHealth, 1000);

    Set("mouse right", false);
    Frames(3);
    EXPECT_FALSE(TheOnly<PathPreview>());
}

TEST_F(Combat, AGrenadeAimedAtTheFeetJustDrops) {
    Draw(kGrenadeLauncher);
    Set("mouse right", true);
    Seconds(1);
    Hub().playerCamera->tiltAngle = 50;
    Seconds(0.5f);
    Press("mouse left");
    // Losing health within a second shows that the grenade came down beside him instead of flying
    // off.
    EXPECT_TRUE(RunUntil([] { return Player().curHealth < 100; }, 1));
}

TEST_F(Combat, TheGunshipsGunHurtsOnlyAPlayerWithABody) {
    Object& gun = Object::Create("gunship's gun", At(kYard + Vec3{0, 1, 20}, 180));
    // At 60 m/s for one second the particles could go 60 m, well past the player 20 m away, so
    // only the block in between can hold them off.
    gun.Add<ParticleSystem>(ParticleStyle{.rate = 10, .speed = {60, 60}, .life = {1, 1}, .collidesWith = ~LayerMask{}});
    gun.Add<Minigun>();
    Object& shell = Block({0, 1, 10}, {2, 2, 0.2f});
    shell.tag = Tag::kPlayer;
    Seconds(1);
    EXPECT_EQ(Player().curHealth, 100) << "what he hides behind is tagged as him but has no life of its own";
    shell.Destroy();
    Seconds(1);
    EXPECT_LT(Player().curHealth, 100);
}

}  // namespace
}  // namespace Corvid
