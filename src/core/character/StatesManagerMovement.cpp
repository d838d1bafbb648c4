/*
 * Moves a character by the input in `inp`. Tick handles what is seen and decided: animation,
 * water, the capsule's posture and the busy timer. FixedTick sets the body's velocity and turns
 * it. curState links them: CheckWater, called from Tick, switches it between normal and water, and
 * FixedTick then walks or swims accordingly. In the states car and onAir neither does more than
 * set `delta` and, when seated, switch off the hook.
 */
#include "core/character/AnimatorHook.h"
#include "core/character/GroundStay.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "population/people/AIManager.h"

namespace Corvid {
namespace {

constexpr float kStickDeadZone = 0.05f;
constexpr float kAimedDampTime = 0.2f;
constexpr float kWalkDampTime = 0.15f;
constexpr float kFallingSpeed = -4.0f;  ///< Metres a second.
constexpr float kHarmlessDrop = 2.0f;
constexpr float kDamagePerMetre = 10.0f;
constexpr float kWorstFallDamage = 300.0f;
constexpr float kStrokePitch = 1.4f;

}  // namespace

// Both halves run with the same step, so an AI person's movement follows the rate at which he is
// ticked.
void StatesManager::AITick(float d) {
    Tick(d);
    FixedTick(d);
}

void StatesManager::Tick(float d) {
    delta = d;
    if (curState == CharState::onAir) return;
    a_hook->SetEnabled(curState == CharState::normal);
    if (curState == CharState::car) return;

    HandleAnimation();
    if (curState == CharState::water) {
        CheckWater();
        // CheckWater may just have ended the swim and given him a standing capsule, which must
        // then stay.
        if (states.isSwiming) SetCapsule(kSwimming);
        // Leaves before the busy timer, so busy time stands still in the water.
        return;
    }

    a_hook->Tick();
    CheckWater();
    // `crouch` holds the opposite of the last posture, so equality means a change. After standing
    // it is true; once isCrouching turns true as well, the capsule is lowered and `crouch` becomes
    // false, and nothing more happens until he rises.
    if (crouch == states.isCrouching) {
        SetCapsule(states.isCrouching ? kCrouching : kStanding);
        crouch = !crouch;
    }
    if (!states.isInteracting) return;
    rT += delta;
    if (timeInteraction < rT) {
        states.isInteracting = false;
        rT = 0.0f;
    }
}

void StatesManager::BeBusy(float seconds) {
    states.isInteracting = true;
    // rT is not reset here: the span is measured from when he became busy, not from this call.
    timeInteraction = seconds;
}

void StatesManager::HandleAnimation() {
    anim->SetBool(hashAnim.sprint, states.isRunning);
    anim->SetBool(hashAnim.aiming, states.isAiming);
    anim->SetBool(hashAnim.crouch, states.isCrouching);
    anim->SetBool(hashAnim.falling, isFalling);
    anim->SetBool(hashAnim.swim, states.isSwiming);
    if (states.isAiming) {
        anim->SetFloat(hashAnim.horizontal, inp.horizontal, kAimedDampTime, delta);
        anim->SetFloat(hashAnim.vertical, inp.vertical, kAimedDampTime, delta);
    } else {
        // Without aiming the body turns to where it goes, so the amount of movement serves as
        // forward speed.
        anim->SetFloat(hashAnim.vertical, inp.moveAmount, kWalkDampTime, delta);
        anim->SetBool(hashAnim.punch, false);
    }
}

void StatesManager::SetCapsule(Posture posture) {
    // Standing and crouching have their centre at half their height, so the lower end stays at the
    // feet when he changes between them.
    controllerCollider->Resize(kUp * posture.centre, posture.height);
}

void StatesManager::CheckWater() {
    if (aiManager && aiManager->navAgent->IsEnabled()) {
        aiManager->navAgent->baseOffset = states.inWater ? AIWaterNavMeshOffset : AINavMeshOffset;
    }
    // The last two tests let the call through once more after he has left the water, so that the
    // lines below can end the swim.
    if (!states.inWater && !states.isSwiming && curState != CharState::water) return;

    const float waterLevel = GameManager::instance->waterLevel;
    const Vec3 position = Self().Position();
    // With the water at 0, swimming starts below -1.19. He is then held at -1.2, just under that
    // limit, so he does not flicker between swimming and walking.
    const bool deep = states.inWater && position.y < waterLevel + waterLevelDelta;
    // Ground contact only delays the first placing; once isSwiming is set, he is held at the
    // surface regardless.
    if (deep && (!GroundStay::ground || states.isSwiming)) {
        Self().SetPosition(position.WithY(waterLevel - waterLevelDeltaPos));
    }
    states.isSwiming = deep;
    curState = deep ? CharState::water : CharState::normal;
    if (waterSplash) waterSplash->SetActive(deep);
    if (!deep) SetCapsule(kStanding);
}

void StatesManager::FixedTick(float d) {
    delta = d;
    if (curState == CharState::water) {
        Swim();
    } else if (curState == CharState::normal) {
        if (!isAI) CheckGround();
        // CheckGround can kill him through a fall, and a ragdoll's main body must not be driven
        // any further.
        if (states.isDead) return;
        Walk();
    } else {
        return;
    }
    TurnBody();
}

void StatesManager::Walk() {
    const bool moving = inp.moveAmount > kStickDeadZone;
    if (!rigid->UsesGravity()) rigid->SetUseGravity(true);
    // Drag brakes him when the stick is released, but would slow him while he walks.
    rigid->SetDrag(moving ? 0.0f : 1.0f);
    if (moving && !isAI) SoundFootsteps();

    const float pace = states.isRunning ? stats.sprintSpeed : stats.moveSpeed;
    // Crouching wins over running: with both set he moves at 2, not 6. Aiming overrides both.
    const float speed = states.isCrouching ? stats.crounhSpeed : pace;
    const Vec3 velocity =
        states.isAiming ? inp.moveDirection * stats.aimSpeed : Self().Forward() * speed * inp.moveAmount;
    // The vertical speed is kept, or gravity could never build up a fall.
    rigid->SetVelocity(velocity.WithY(rigid->Velocity().y));
}

void StatesManager::Swim() {
    // Falling into deep water ends the fall without damage.
    isFalling = false;
    rigid->SetDrag(0.0f);
    if (rigid->UsesGravity()) rigid->SetUseGravity(false);
    if (inp.moveAmount > kStickDeadZone) SoundStrokes();

    const float speed = states.isRunning ? stats.sprintSpeed : stats.moveSpeed;
    // Sinking is cut to zero, while upward speed is kept.
    rigid->SetVelocity((Self().Forward() * speed * inp.moveAmount).WithY(std::max(rigid->Velocity().y, 0.0f)));
}

void StatesManager::TurnBody() {
    if (!states.isAiming) inp.rotateDirection = inp.moveDirection;
    const Vec3 wanted = inp.rotateDirection.Flat().Normalized();
    // With no direction he keeps his own heading, made level.
    const Quat goal = Quat::Look(wanted == kZero ? Self().Forward().Flat() : wanted);
    const Quat now = Self().Rotation();
    // At a rotateSpeed of 8 and a step of 0.02 seconds, each call makes 0.16 of the turn that is
    // left, so he slows down towards the goal.
    if (now != goal) Self().SetRotation(Slerp(now, goal, stats.rotateSpeed * delta));
}

void StatesManager::CheckGround() {
    // Cleared as it is read, so only a contact since the last check counts as ground.
    const bool ground = std::exchange(GroundStay::ground, false);
    const float height = Self().Position().y;
    if (!isFalling) {
        isFalling = !ground && rigid->Velocity().y < kFallingSpeed;
        // Follows his height until the fall begins and then stays, so the drop is measured from
        // where he passed the falling speed.
        fallPos = height;
    } else if (ground) {
        isFalling = false;
        // A drop of 7 metres costs 50 and one of 2 metres nothing; from 32 metres on it stays at
        // 300. Armour takes its share in ExplosionHit.
        const float damage = std::min((fallPos - height - kHarmlessDrop) * kDamagePerMetre, kWorstFallDamage);
        if (damage > 0.0f) ExplosionHit(damage, Fraction::Enemy, ExplosFrom::Ground, false);
    }
}

void StatesManager::SoundFootsteps() {
    const float phase = Repeat(anim->NormalizedTime(0), 1.0f);
    if (phase <= 0.1f) return;
    const int half = phase > 0.6f ? 1 : 0;
    // Sounds at each change of half, twice a cycle: once past 0.1 and once past 0.6. The first
    // tenth is skipped, so the wrap to 0 does not sound by itself.
    if (std::exchange(lastFoot, half) != half) PlayAudioShot(footstepAudio);
}

void StatesManager::SoundStrokes() {
    const float phase = Repeat(anim->NormalizedTime(0), 1.0f);
    if (phase <= 0.1f) return;
    const int half = phase > 0.4f ? 1 : 0;
    // Sounds once a cycle, on passing 0.4. The exchange must also run in the silent half, as it
    // readies the next stroke.
    if (std::exchange(lastFoot, half) == 1 || half == 0) return;
    // The source is shared with PlayAudioShot, which leaves a random pitch behind.
    source->pitch = kStrokePitch;
    source->PlayOneShot(swimmAudio);
}

}  // namespace Corvid
