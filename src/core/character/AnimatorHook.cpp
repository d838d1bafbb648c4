/*
 * Steers a character's head and hands by inverse kinematics. OnRootMotion keeps a pivot on the
 * right shoulder and turns it to the aim point; the right hand's target hangs below it, so the
 * weapon follows the aim. EquipWeapon sets that target's resting pose, Tick adds recoil to it, and
 * OnAnimatorIK applies the goals with weights that HandleWeights eases for the next pass. Init
 * must run first, as it makes the pivot and the target.
 */
#include "core/character/AnimatorHook.h"

#include "core/character/StatesManager.h"
#include "core/weapons/WeaponHook.h"
#include "platform/animation/Animator.h"

namespace Corvid {
namespace {

constexpr float kPivotTurnRate = 15.0f;
constexpr float kRecoilCyclesPerSecond = 3.0f;
constexpr float kWidestLook = 76.0f;  ///< Degrees from straight ahead.
constexpr float kWidestAim = 60.0f;
constexpr float kLookRate = 3.0f;
constexpr float kMainHandRate = 9.0f;
constexpr Vec3 kFirstAim{0.0f, 1.4f, 15.0f};

}  // namespace

void AnimatorHook::Init(StatesManager& st) {
    states = st;
    anim = st.anim;
    shoulder = anim->BoneObject(Bone::RightShoulder);
    aimPivot = st.Self().AddChild("aim pivot");
    rh_target = aimPivot->AddChild("right hand target");
    st.inp.aimPosition = Self().ToWorld(kFirstAim);
}

void AnimatorHook::EquipWeapon(const RuntimeWeapon& rw) {
    const Weapon& weapon = *rw.w_actual;
    lh_target = rw.w_hook->leftHandIK;
    basePosition = weapon.m_h_ik.pos;
    baseRotation = weapon.m_h_ik.rot;
    rh_target->SetLocalPose({basePosition, Quat::Euler(baseRotation)});
    OnIdleDisableOh = weapon.onIdleDisableOh;
    meleeWeapon = weapon.weaponType == WeaponType::melee;
}

void AnimatorHook::OnRootMotion() {
    if (!states) return;
    const Vec3 lookDir = states->inp.aimPosition - aimPivot->Position();
    // A zero vector has no direction to look along, so the pivot then keeps its heading.
    const Quat goal = Quat::Look(lookDir == kZero ? aimPivot->Forward() : lookDir);
    aimPivot->Place(shoulder->Position(), Slerp(aimPivot->Rotation(), goal, states->delta * kPivotTurnRate));
}

void AnimatorHook::OnAnimatorIK() {
    if (!states) return;
    anim->SetLookAt(states->inp.aimPosition, {.overall = l_weight, .body = b_weight});
    if (lh_target) anim->SetHandGoal(Hand::Left, *lh_target, o_h_weight);
    if (!meleeWeapon) anim->SetHandGoal(Hand::Right, *rh_target, m_h_weight);
    HandleWeights();
}

void AnimatorHook::HandleWeights() {
    const auto& flags = states->states;
    if (flags.isInteracting || flags.isDead) {
        // Dropped at once rather than eased, so the hands and head follow the animation from the
        // next pass.
        m_h_weight = o_h_weight = l_weight = 0.0f;
        return;
    }
    b_weight = flags.isAiming ? 0.4f : 0.3f;
    o_h_weight = lh_target && !disable_o_h && (flags.isAiming || !OnIdleDisableOh) ? 1.0f : 0.0f;

    const Object& character = states->Self();
    const float angle = Angle(character.Forward(), states->inp.aimPosition - character.Position());
    // The hand gives up before the head does: with the aim point 70 degrees off, the head still
    // turns to it, but the weapon hand is released.
    const bool aims = flags.isAiming && !disable_m_h && angle <= kWidestAim;
    l_weight = Lerp(l_weight, angle < kWidestLook ? 1.0f : 0.0f, states->delta * kLookRate);
    m_h_weight = Lerp(m_h_weight, aims ? 1.0f : 0.0f, states->delta * kMainHandRate);
}

void AnimatorHook::RecoilAnim() {
    // A shot during a running recoil does not restart it.
    if (!std::exchange(recoilIsInit, true)) recoilT = 0.0f;
}

void AnimatorHook::Tick() {
    if (!recoilIsInit) return;
    // At 3 cycles a second, one recoil lasts a third of a second.
    recoilT = MoveTowards(recoilT, 1.0f, states->delta * kRecoilCyclesPerSecond);
    recoilIsInit = recoilT < 1.0f;

    const Weapon& weapon = *states->curWeapon->w_actual;
    // Worked out from the base pose each time, so offsets never add up. A recoilY of 0.1 tilts the
    // hand by -9 degrees.
    rh_target->SetLocalPose({basePosition + kForward * weapon.recoilZ(recoilT),
                             Quat::Euler(baseRotation + kRight * (-90.0f * weapon.recoilY(recoilT)))});
}

}  // namespace Corvid
