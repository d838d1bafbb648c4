/*
 * Pictures one player character, without the rest of the game, as it holds, aims, reloads and
 * fires guns and as it falls. StandPlayer sets the scene once per view, and Live then ticks the
 * character and the engine in step. From takes a close picture with the same framing each time,
 * and the cells are joined into a sheet. The screen size has to be set before any camera is
 * framed, because the framing depends on its aspect.
 */
#include "content/people/Characters.h"
#include "content/weapons/Armoury.h"
#include "content/weapons/GunModels.h"
#include "core/character/AnimatorHook.h"
#include "core/character/StatesManager.h"
#include "core/hub/ResourcesManager.h"
#include "core/player/PlayerReferences.h"
#include "core/weapons/Weapon.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "shots/View.h"

// Whole characters: their guns, hands and ragdolls.

namespace Shots {
namespace {

using namespace Corvid;
using namespace Corvid::Content;

// A fixed box, not the measured bounds, so the scale stays equal whatever the gun. It leaves out
// the lower legs and reaches 0.8 forward to take in the weapon.
constexpr Bounds kArmedPerson{{-0.4f, 0.75f, -0.3f}, {0.4f, 1.85f, 0.8f}};

StatesManager& StandPlayer(Stage& stage) {
    stage.Studio();
    // The studio floor is only a mesh. This box, with its top at height 0, is what the character
    // stands on.
    Object::Create("Ground").Add<BoxCollider>({.size = {60.0f, 1.0f, 60.0f}, .centre = kUp * -0.5f});
    StatesManager& player = BuildPlayer(Object::Create("Player"), Share<ResourcesManager>({PlayerWeapons({})}));
    player.p_references = Share<PlayerReferences>();
    player.Init();
    return player;
}

void Live(Stage& stage, StatesManager& character, float seconds) {
    for (int left = RoundToInt(seconds / Engine::kFrameTime); left > 0; --left) {
        // Nothing else here ticks the character: Stage::Seconds and Stage::Frames run the engine
        // without this call.
        character.Tick(Engine::kFrameTime);
        stage.Frames(1);
    }
}

Bitmap From(Stage& stage, float yaw) {
    stage.Frame(kArmedPerson, yaw, 10.0f);
    return stage.Capture();
}

const View kHeld("weapons-held", [](Stage& stage) {
    StatesManager& player = StandPlayer(stage);
    stage.SetSize(260, 260);
    std::vector<Bitmap> held, aimed;
    for (const GunModel& gun : GunModels()) {
        player.EquipRuntimeWeapon(gun.weaponId);
        player.states.isAiming = false;
        // A second passes after each change so that the pose can settle before its two pictures.
        Live(stage, player, 1.0f);
        for (const float yaw : {20.0f, 168.0f}) held.push_back(From(stage, yaw));
        player.states.isAiming = true;
        Live(stage, player, 1.0f);
        for (const float yaw : {70.0f, -50.0f}) aimed.push_back(From(stage, yaw));
    }
    stage.Save(Grid(held, 6));
    stage.Save(Grid(aimed, 6), "aimed");
});

const View kHandled("weapons-handled", [](Stage& stage) {
    constexpr int kColumns = 7;
    StatesManager& player = StandPlayer(stage);
    stage.SetSize(250, 250);
    std::vector<Bitmap> pictures;
    // Each call adds one row of seven pictures. The act comes before the time step, so picture i
    // shows the state (i + 1) / 7 of the way through `seconds`.
    const auto film = [&](int weapon, bool aiming, float seconds, float yaw, const std::function<void(int)>& act) {
        player.EquipRuntimeWeapon(weapon);
        player.states.isAiming = aiming;
        Live(stage, player, 1.0f);
        for (int i = 0; i < kColumns; ++i) {
            act(i);
            Live(stage, player, seconds / kColumns);
            pictures.push_back(From(stage, yaw));
        }
    };
    const auto reload = [&](int i) {
        // The magazine is emptied at the first step only, while Reload is called at each.
        if (i == 0) player.curWeapon->curAmmo = 0;
        player.Reload();
    };
    film(WeaponId::kAk47, false, 1.5f, 15.0f, reload);
    film(WeaponId::kRpg, false, 1.5f, 15.0f, reload);
    film(WeaponId::kRevolver, true, 0.25f, 80.0f, [&](int i) {
        // One shot at the start; the seven pictures then follow its recoil, some 0.036 s apart.
        if (i > 0) return;
        player.curWeapon->ShootWeapon();
        player.a_hook->RecoilAnim();
    });
    film(WeaponId::kM16, true, 7.0f, 80.0f, [&](int i) {
        // Sweeps the aim from -10.6 over 1.4 to 13.4 at 10 ahead, roughly 50 degrees down to 50
        // up, with one second a step.
        player.inp.aimPosition = {0.0f, 1.4f + 4.0f * static_cast<float>(i - 3), 10.0f};
    });
    stage.Save(Grid(pictures, kColumns));
});

const View kRagdoll("people-ragdoll", [](Stage& stage) {
    constexpr int kColumns = 6;
    StatesManager& player = StandPlayer(stage);
    stage.SetSize(300, 230);
    stage.Look({5.5f, 2.4f, 1.5f}, kUp * 0.6f, 26.0f);
    std::vector<Bitmap> pictures;
    for (const Vec3 blow : {kZero, kForward * -25.0f, kForward * 25.0f, kRight * -25.0f}) {
        // Sets the character up again after the last fall. The first blow is zero, so that row
        // shows a plain collapse.
        player.Init();
        Live(stage, player, 1.0f);
        // Goes off before the ragdoll comes on, so that animation does not pose the limbs that
        // physics now moves.
        player.anim->SetEnabled(false);
        player.EnableRagdoolActual();
        player.ragdollRigids[1]->AddImpulse(blow);
        for (int i = 0; i < kColumns; ++i) {
            // Pictures fall at 0.25 s intervals up to 1.25 s, and the last at 4.25 s, when the
            // body has had time to come to rest. Seconds, unlike Live, no longer ticks the
            // character.
            stage.Seconds(i + 1 < kColumns ? 0.25f : 3.0f);
            pictures.push_back(stage.Capture());
        }
    }
    stage.Save(Grid(pictures, kColumns));
});

}  // namespace
}  // namespace Shots
