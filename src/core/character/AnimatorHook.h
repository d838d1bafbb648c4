#pragma once

#include "core/Prelude.h"

namespace Corvid {

struct RuntimeWeapon;

/// The rig on a character's model: turns the aim pivot, the head and the hands towards the aim, and plays the recoil.
class AnimatorHook : public Component {
public:
    bool disable_o_h = false;  ///< Keeps the off hand from the weapon.
    bool disable_m_h = false;  ///< Keeps the main hand from its aiming pose.

    Ref<Object> aimPivot;  ///< At the right shoulder, facing the aim; shots start here.

    void Init(StatesManager& st);
    void EquipWeapon(const RuntimeWeapon& rw);

    /// Starts a recoil cycle unless one is running.
    void RecoilAnim();
    void Tick();

private:
    void OnRootMotion() override;
    void OnAnimatorIK() override;
    void HandleWeights();

    Ref<Animator> anim;
    Ref<StatesManager> states;
    Ref<Object> shoulder;
    Ref<Object> rh_target;
    Ref<Object> lh_target;
    Vec3 basePosition;
    Vec3 baseRotation;
    float m_h_weight = 0.0f;  ///< Main hand.
    float o_h_weight = 0.0f;  ///< Off hand.
    float l_weight = 0.0f;    ///< Look-at.
    float b_weight = 0.0f;    ///< The body's share of the look-at.
    float recoilT = 0.0f;
    bool recoilIsInit = false;
    bool OnIdleDisableOh = false;
    bool meleeWeapon = true;
};

}  // namespace Corvid
