/*
 * Runs the player and spawned characters through real frames and measures where their bones end
 * up. One test covers the grip and aim of each gun, the other a fall as a ragdoll and the recovery
 * from it. Live ticks a character while time passes, whereas Seconds lets time pass without
 * ticking it.
 */
#include "content/people/Characters.h"

#include "content/weapons/Armoury.h"
#include "content/weapons/GunModels.h"
#include "core/character/StatesManager.h"
#include "core/hub/ResourcesManager.h"
#include "core/player/PlayerReferences.h"
#include "core/weapons/WeaponHook.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"

namespace Corvid::Content {
namespace {

class CharactersTest : public EngineTest {
protected:
    CharactersTest() {
        // Half the box's thickness lies below its centre at -0.5, so the ground's surface is at
        // height 0.
        Object::Create("Ground").Add<BoxCollider>({.size = {60.0f, 1.0f, 60.0f}, .centre = kUp * -0.5f});
        player.p_references = Share<PlayerReferences>();
        player.Init();
    }

    void Live(StatesManager& character, float seconds) {
        // The condition ticks the character and then yields false, so the run lasts the full time.
        RunUntil([&] { return character.Tick(Engine::kFrameTime), false; }, seconds);
    }

    static StatesManager& Spawn(Role role, int variant = 0) {
        const Template person = PersonTemplate(role, variant, Share<ResourcesManager>({AIWeapons()}));
        StatesManager& character = Instantiate(person, kRight * 10.0f).Need<StatesManager>();
        character.anim->isSeen = nullptr;
        character.Init();
        return character;
    }

    // Members are initialised before the constructor's body, so the player exists before the
    // ground but is set up only after it.
    StatesManager& player = BuildPlayer(Object::Create("Player"), Share<ResourcesManager>({PlayerWeapons({})}));
};

TEST_F(CharactersTest, BothHandsAreOnEveryGunAndAnAimedOnePointsAtTheTarget) {
    for (StatesManager* character : {&player, &Spawn(Role::Swat)}) {
        for (const GunModel& gun : GunModels()) {
            character->EquipRuntimeWeapon(gun.weaponId);
            // Aiming comes last on purpose: the muzzle check below needs the character still
            // aiming.
            for (const bool aiming : {false, true}) {
                character->states.isAiming = aiming;
                character->inp.aimPosition = character->Self().ToWorld({3.0f, 6.0f, 30.0f});
                Live(*character, 1.2f);
                const Object& grip = *character->curWeapon->w_hook->leftHandIK;
                EXPECT_LT(Distance(character->anim->BoneObject(Bone::LeftHand).Position(), grip.Position()), 0.02f)
                    << gun.weaponId << (aiming ? " aimed" : " held");
            }
            const Object& muzzle = *character->curWeapon->m_instance->FindDeep("Muzzle");
            EXPECT_LT(Angle(muzzle.Forward(), character->inp.aimPosition - muzzle.Position()), 2.0f) << gun.weaponId;
        }
    }
}

TEST_F(CharactersTest, ARagdollFallsFlatComesToRestAndCanBeStoodUpAgain) {
    for (StatesManager* character : {&player, &Spawn(Role::Citizen, 1)}) {
        const Object& head = character->anim->BoneObject(Bone::Head);
        const Object& hips = character->anim->BoneObject(Bone::Hips);
        Live(*character, 0.5f);
        // An animator left running would go on posing the bones against the physics.
        character->anim->SetEnabled(false);
        character->EnableRagdoolActual();
        Seconds(5.0f);
        EXPECT_NEAR(head.Position().y, 0.2f, 0.2f);
        // A steady distance from head to hips shows that the joints neither stretched nor
        // collapsed.
        EXPECT_NEAR(Distance(head.Position(), hips.Position()), 0.55f, 0.08f);
        for (const auto& part : character->ragdollRigids)
            EXPECT_LT(part->Velocity().Length(), 0.1f) << part->Self().name;

        // Init runs a second time on the same character. The test itself restores neither the
        // animator nor the limp bodies, so standing up depends on this call and the ticks after
        // it.
        character->Init();
        Live(*character, 0.5f);
        EXPECT_LT(Distance(head.Position(), character->Self().Position() + kUp * 1.52f), 0.08f);
    }
}

}  // namespace
}  // namespace Corvid::Content
