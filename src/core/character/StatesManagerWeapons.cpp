/*
 * Equips a character and runs firing, punching and reloading. A model of each catalogue weapon is
 * made in advance, so changing weapons only hides one model and shows another. The functions share
 * curWeapon, which Init_WeaponManager sets and which firing, punching and reloading use without a
 * null check, so it has to run first. lastFired paces both shots and punches. A shot runs from
 * ShootWeapon through HandleShootingLogic to HandleDamage, while an empty magazine turns it into a
 * Reload.
 */
#include "core/camera/CameraHandler.h"
#include "core/character/AnimatorHook.h"
#include "core/character/ChangeParent.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/ResourcesManager.h"
#include "core/weapons/Ballistics.h"
#include "core/weapons/WeaponHook.h"
#include "platform/animation/Animator.h"
#include "platform/time/Clock.h"

namespace Corvid {
namespace {

constexpr float kEquipTime = 0.3f;  ///< Seconds.
constexpr float kReloadTime = 1.5f;
constexpr float kReloadFade = 0.2f;
constexpr float kEmptyClickInterval = 0.8f;
constexpr float kPunchFlagTime = 0.1f;

constexpr float kMuzzleLead = 0.5f;  ///< Metres from the aim pivot at which a shot starts.
constexpr float kCameraLead = 3.0f;  ///< From the camera, so that nothing behind the player is aimed at.
constexpr float kFarAim = 30.0f;
constexpr float kSpreadScale = 0.03f;
constexpr float kLeastSpreadFactor = 0.1f;

}  // namespace

// The models are made only while nothing is in hand, so a later call goes back to the start weapon
// without making them twice.
void StatesManager::Init_WeaponManager() {
    if (!curWeapon) CreateRuntimeWeapon();
    EquipRuntimeWeapon(startWeaponID);
}

void StatesManager::CreateRuntimeWeapon() {
    auto* holder = isAI ? Self().Get<ChangeParent>() : nullptr;
    for (const WeaponPtr& weapon : r_manager->all_weapons) {
        // Until it is put away, so that only a weapon that is drawn ever wakes.
        const Wiring wiring;
        Object& model = InstantiateUnder(weapon->model, Self());
        runtime.WeaponToRuntimeWeapon(weapon, model, *anim);
        if (holder) holder->AddObject(model);
    }
}

// Asking for the weapon already in hand costs no busy time, but still goes through TakeInHand,
// which refreshes the model's visibility.
void StatesManager::EquipRuntimeWeapon(int w_id) {
    if (!curWeapon || curWeapon->w_actual->id != w_id) BeBusy(kEquipTime);
    if (RuntimeWeapon* weapon = runtime.Find(w_id)) TakeInHand(*weapon);
}

void StatesManager::EquipNextRuntimeWeapon() {
    auto& weapons = runtime.runtime_weapons;
    // Relies on the weapon in hand being in the list. If it is the last of three, the step past it
    // gives end() and the first is taken.
    const auto next = std::ranges::find(weapons, curWeapon->w_actual, &RuntimeWeapon::w_actual) + 1;
    BeBusy(kEquipTime);
    TakeInHand(next == weapons.end() ? weapons.front() : *next);
}

void StatesManager::TakeInHand(RuntimeWeapon& rw) {
    if (curWeapon != &rw) {
        // Has to come before the animator's type is set below, since UnEquipWeapon resets that
        // type to 0.
        if (curWeapon) UnEquipWeapon(*curWeapon);
        curWeapon = &rw;
        a_hook->EquipWeapon(rw);
    }
    // Done even if the weapon has not changed, so that a repeated call hides the model in a car
    // and shows it again outside.
    rw.m_instance->SetActive(curState != CharState::car);
    anim->SetInt(hashAnim.weaponType, static_cast<int>(rw.w_actual->weaponType));
}

void StatesManager::UnEquipWeapon(RuntimeWeapon& rw) {
    rw.m_instance->SetActive(false);
    anim->SetInt(hashAnim.weaponType, 0);
}

bool StatesManager::ShootWeapon(float t) {
    RuntimeWeapon& c = *curWeapon;
    if (c.curAmmo <= 0) {
        c.StopParticle();
        Reload();
        return false;
    }
    const float interval = c.w_actual->fireRate;
    if (interval >= t - c.lastFired) return false;

    // A round falls due one interval after the last one did, not after the frame that fired it, so that frames longer
    // than the interval neither slow nor jolt held fire. One due more than a frame ago is a fresh pull of the trigger.
    const float due = c.lastFired + interval;
    // With an interval of 0.10 s and a last shot at 5.00, a frame at 5.13 is 0.03 s late. If
    // kLongestFrame allows that, 5.10 is stored and the next round falls due at 5.20, not 5.23.
    // After a long pause t is stored instead, or the missed rounds would follow one per frame.
    c.lastFired = t - due <= Clock::kLongestFrame ? due : t;
    shootEvent(*this, nullptr, true, false);
    c.ShootWeapon();
    a_hook->RecoilAnim();
    if (!c.w_actual->useGren) HandleShootingLogic(c);
    return true;
}

// Without a hit the point lies 33 m ahead of the camera (3 m lead plus 30 m), whatever the range.
Vec3 StatesManager::AimPoint(float range) const {
    const Object& camera = *GameManager::instance->playerCamera->camObst;
    const Vec3 start = camera.Position() + camera.Forward() * kCameraLead;
    const auto hit = Ballistics::RaycastShoot(start, camera.Forward(), range, ignoreLayers);
    return hit ? hit->point : start + camera.Forward() * kFarAim;
}

void StatesManager::HandleShootingLogic(RuntimeWeapon& c) {
    const Weapon& weapon = *c.w_actual;
    // The camera chooses the target, but the ray starts near the character, so something between
    // the two can still catch the shot.
    const Vec3 origin = a_hook->aimPivot->ToWorld(kForward * kMuzzleLead);
    Vec3 aim = AimPoint(weapon.range);
    if (inp.targetSpread < kLeastSpreadFactor) inp.targetSpread = 1.0f;

    // Each pellet strays from where the last one went.
    for (int pellet = 0; pellet < weapon.bulletAmount; ++pellet) {
        // Makes the stray grow with distance, which keeps the cone's angle about the same: at 50 m
        // with a range of 100 m, half of the scatter applies.
        const float share = Distance(origin, aim) / weapon.range;
        aim += Ballistics::Scatter(weapon.spread * kSpreadScale * inp.targetSpread) * share;
        if (const auto hit = Ballistics::RaycastShoot(origin, aim - origin, weapon.range, ignoreLayers)) {
            HandleDamage(*hit, c);
        }
    }
}

// Has to be called on after the throw: the calls between punches sum the time in a and lower the
// flag once it exceeds 0.1 s, so that the next punch can raise it anew.
void StatesManager::Punch(float t) {
    if (curWeapon->w_actual->fireRate < t - curWeapon->lastFired) {
        curWeapon->lastFired = t;
        ThrowPunch();
        a = 0.0f;
    } else if (a > kPunchFlagTime) {
        anim->SetBool(hashAnim.punch, false);
    } else {
        a += Time::Delta();
    }
}

void StatesManager::ThrowPunch() {
    // Chosen before the flag is raised, so that the animation the flag sets off finds its variant.
    anim->SetFloat(hashAnim.punchRandom, static_cast<float>(Random().Range(0, kPunchCount)));
    anim->SetBool(hashAnim.punch, true);
}

void StatesManager::PunchSound() {
    curWeapon->PlayAudio();
}

void StatesManager::Reload() {
    RuntimeWeapon& c = *curWeapon;
    const Weapon& weapon = *c.w_actual;
    if (c.curAmmo >= weapon.magazineAmmo) return;
    if (c.curCarrying <= 0) {
        // With no rounds left to load, held fire gets here every frame. Summing the frame times
        // spaces the empty clicks a little over 0.8 s apart.
        e += delta;
        if (e <= kEmptyClickInterval) return;
        c.w_hook->PlayAudio(weapon.audio.empty, 1.0f);
        e = 0.0f;
        return;
    }

    // The rounds are loaded as the reload starts, not when its animation ends.
    c.Load(c.Rounds());
    anim->CrossFade(weapon.weaponType == WeaponType::rocket ? AnimId("RPG_Reload") : AnimId("Rifle Reload"),
                    kReloadFade);
    c.w_hook->PlayAudio(weapon.audio.reload, 1.0f);
    BeBusy(kReloadTime);
}

}  // namespace Corvid
