/*
 * Reads the buttons each frame, turns them into flags and shots and then ticks the character; the
 * stick is read on the physics step, before FixedTick. Within a frame the order matters:
 * ReadButtons takes the raw inputs, UpdateStates cancels those that the situation forbids, and
 * posture, reload, aim and fire build on what is left. Both loops do nothing until InitInGame has
 * set isInit. The timers t and r carry a shot from frame to frame and are cleared when firing
 * stops.
 */
#include "core/player/InputHandler.h"

#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/player/Controls.h"
#include "core/progress/PlayerManager.h"
#include "core/weapons/MinigunSound.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "population/partner/PartnerManager.h"

namespace Corvid {
namespace {

constexpr float kAimDistance = 30.0f;
constexpr float kStaminaPerSecond = 0.3f;
constexpr float kRaiseTime = 0.3f;  ///< Seconds before a shot from the hip.
constexpr float kMovingSpeedSquared = 0.5f;
constexpr Vec2 kSpreadWhileMoving{180.0f, 180.0f};
constexpr Vec2 kSpreadOfAShot{40.0f, 40.0f};
constexpr float kSpreadFactorPerUnit = 0.01f;
constexpr Shake kScopeShake{2.0f, 3.0f, 0.1f, 0.6f};
constexpr int kMostRoundsInAFrame = 4;  ///< The minigun fires three in the longest frame.

}  // namespace

void InputHandler::InitInGame() {
    states->Init();
    camHandler->Init(*this);
    p_manager->Init(true, false);
    if (partner) partner->Init();
    isInit = true;
}

void InputHandler::ReInit() {
    states->states.isCrouching = states->states.isAiming = p_references->isScope->value = false;
    aimInput = sprintInput = shootInput = oneShot = false;
}

void InputHandler::OnFrame() {
    // Rates of fire run on real time, so a paused game must not listen to the trigger.
    if (!isInit || states->states.isDead || Time::Scale() == 0.0f) return;
    ReadButtons();
    // Set before UpdateStates, which may fire, so that the aim point is already this frame's.
    states->inp.aimPosition = camHandler->camObst->ToWorld(kForward * kAimDistance);
    UpdateStates(Time::Delta());
    // Must follow UpdateStates, which writes both flags anew, and precede Tick.
    if (alwaysAiming) states->states.isAiming = p_references->isAiming->value = true;
    states->Tick(Time::Delta());
}

void InputHandler::OnStep() {
    if (!isInit || states->states.isDead) return;
    if (canInput) ReadStick();
    states->FixedTick(Time::kStep);
    // The limit is a squared speed, so 0.5 means about 0.7 metres a second. The body's own
    // velocity counts, not the stick, and the wide spread is written again on every step while it
    // moves.
    if (states->rigid->Velocity().LengthSquared() > kMovingSpeedSquared) {
        p_references->targetSpread->value = kSpreadWhileMoving;
    }
}

void InputHandler::ReadButtons() {
    aimInput = Input::Held(mouse ? "mouse right" : Controls::kZoom);
    shootInput = Input::Held(mouse ? "mouse left" : Controls::kFire);
    sprintInput = Input::Held(mouse ? "left shift" : Controls::kRun);
    crouchInput = Input::Pressed(mouse ? "left ctrl" : Controls::kCrouch);
    reloadInput = !mouse && Input::Pressed(Controls::kReload);
    switchInput = mouse && Input::Pressed("tab");
}

void InputHandler::ReadStick() {
    // A held punch zeroes the stick, so he does not walk while striking.
    const bool punching = shootInput && states->curWeapon->w_actual->weaponType == WeaponType::melee;
    horizontal = punching ? 0.0f : Input::Axis(Controls::kHorizontal);
    vertical = punching ? 0.0f : Input::Axis(Controls::kVertical);

    const Object& rig = camHandler->Self();
    auto& inp = states->inp;
    inp.horizontal = horizontal;
    inp.vertical = vertical;
    // A full diagonal push adds up to 2, hence the clamp.
    inp.moveAmount = Clamp01(std::abs(horizontal) + std::abs(vertical));
    inp.moveDirection = (rig.Forward() * vertical + rig.Right() * horizontal).Normalized();
    inp.rotateDirection = rig.Forward();
}

void InputHandler::UpdateStates(float delta) {
    auto& flags = states->states;
    const bool seated = GameManager::driving || states->curState == CharState::car;
    if (flags.isInteracting || seated) aimInput = sprintInput = shootInput = false;
    // Swimming leaves sprintInput alone, while being seated clears every input except switchInput.
    // Clearing oneShot also drops a shot that was still pending.
    if (flags.isSwiming || seated) aimInput = shootInput = reloadInput = crouchInput = oneShot = false;

    // Comes before the aim, because running cancels aimInput, which the lines below read for both
    // aiming and the scope.
    UpdatePosture(delta);
    if (reloadInput) states->Reload();
    // Here idle is still last frame's value, so a weapon raised from the hip stays up without the
    // aim button. An empty weapon is not aimed.
    flags.isAiming = (aimInput || idle) && states->curWeapon->curAmmo > 0;
    UpdateFire(delta);
    p_references->isScope->value = states->curWeapon->w_actual->scope && aimInput;
    p_references->isAiming->value = flags.isAiming;
    if (!flags.isInteracting && switchInput) states->EquipNextRuntimeWeapon();
}

void InputHandler::UpdatePosture(float delta) {
    auto& flags = states->states;
    Sprint& sprint = p_manager->sprintUI;
    // A crouch press stops the run for that frame, since running would clear the crouch again
    // below.
    flags.isRunning = !crouchInput && sprintInput && sprint.canSp && (horizontal != 0.0f || vertical != 0.0f);
    if (crouchInput) flags.isCrouching = !flags.isCrouching;
    if (flags.isRunning) {
        aimInput = flags.isCrouching = false;
        sprint.canvasSp->Self().SetActive(true);
        sprint.sliderSp->SetValue(sprint.sliderSp->Value() - kStaminaPerSecond * delta);
    }
    p_references->isCrouching->value = flags.isCrouching;
}

void InputHandler::UpdateFire(float delta) {
    auto& flags = states->states;
    // A pending oneShot keeps this branch out even after the button is let go, so a short tap
    // still ends in a shot.
    if ((!shootInput && !oneShot) || flags.isInteracting) {
        states->anim->SetBool(StatesManager::hashAnim.punch, false);
        idle = false;
        t = r = 0.0f;
        return;
    }

    const RuntimeWeapon& weapon = *states->curWeapon;
    // Set only if the weapon was not up already. With the aim button held idle stays false, and
    // the shot needs no raising time.
    if (!flags.isAiming) idle = true;
    flags.isAiming = weapon.curAmmo > 0;
    // Holds fire while the weapon is raised. With frames of 0.125 seconds t goes to 0.125, 0.25
    // and 0.375, and the fourth frame, being past 0.3, turns oneShot off and shoots. Melee and an
    // empty weapon skip the delay.
    oneShot = idle && t <= kRaiseTime && flags.isAiming && weapon.w_actual->weaponType != WeaponType::melee;
    if (oneShot) {
        t += delta;
    } else {
        TakeShot(delta);
    }
}

void InputHandler::TakeShot(float delta) {
    const WeaponType type = states->curWeapon->w_actual->weaponType;
    const float now = Time::RealNow();
    if (type == WeaponType::melee) {
        states->Punch(now);
    } else if (type == WeaponType::flame) {
        states->ShootWeapon(now);
    } else if (type == WeaponType::minigun && r <= MinigunSound::kSpinUp) {
        r += delta;
    } else {
        // Every round that fell due during the frame, each spread by those before it.
        Vector2Variable& spread = *p_references->targetSpread;
        for (int round = 0; round < kMostRoundsInAFrame; ++round) {
            // At a spread of 180 this gives 1.8. Apply comes after the shot, so a round bears only
            // on those that follow.
            states->inp.targetSpread = spread.value.x * kSpreadFactorPerUnit;
            // Asked again with the same time until it refuses; kMostRoundsInAFrame bounds the loop
            // in case it does not.
            if (!states->ShootWeapon(now)) return;
            if (p_references->isScope->value) ShakeCamera(kScopeShake);
            spread.Apply(kSpreadOfAShot);
        }
    }
}

}  // namespace Corvid
