/*
 * Decides frame by frame whether a person punches or shoots, and carries out the shots. Punching
 * and Shooting read dir and mag, which OnFrame refreshes first, and answer through the aiming flag
 * and the pace. Shooting splits into a branch for the partner and one for the rest; both end in
 * ShootTriggerIn, ShootTriggerOut or a lowered weapon. ShootTriggerIn handles ammunition and
 * timing, then sends each pellet through AIHandleShootingLogic.
 */
#include "core/character/AnimatorHook.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/hub/ObjectPooler.h"
#include "core/hub/Tag.h"
#include "core/weapons/Ballistics.h"
#include "core/weapons/VehicleHit.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "population/people/AIManager.h"
#include "vehicles/craft/Tank.h"

namespace Corvid {
namespace {

// Compared with the squared distance, so the reach is about 1.6 metres.
constexpr float kPunchReachSquared = 2.6f;
constexpr float kLineOfFire = 50.0f;  ///< Metres.
constexpr LayerMask kBlocksFire = ~MaskOf(Layer::kLoose, Layer::kPickups, Layer::kInvisibleWalls);
constexpr LayerMask kBlocksPartnersFire = kBlocksFire & ~MaskOf(Layer::kFriends, Layer::kMapIcons);

// Metres that a shooter's range grows by while he is engaged, so that he does not flicker at its edge.
constexpr float kOfficerHysteresis = 4.0f;
constexpr float kHysteresis = 3.0f;

// Times the weapon's own interval.
constexpr float kEnemyFireInterval = 3.0f;
// With a fireRate of 0.2 seconds the partner fires every 0.4 seconds at the fastest, the others
// every 0.6.
constexpr float kPartnerFireInterval = 2.0f;

constexpr float kTrainedSpread = 0.1f;
constexpr float kUntrainedSpread = 0.2f;
constexpr float kCrouchChance = 0.1f;

bool IsPlayerOrHisVehicle(const Collider& collider) {
    const Object& root = collider.Self().Root();
    const auto* tank = root.Get<Tank>();
    // A tank counts only while something is attached to its sitPoint; an empty one blocks fire
    // like a wall.
    return root.tag == Tag::kPlayer || PlayerVehicleOf(collider) || (tank && tank->sitPoint->ChildCount() > 0);
}

}  // namespace

void AIManager::Punching() {
    states->states.isAiming = target && mag < kPunchReachSquared;
    // The wait grows only while the target is within reach, so stepping back pauses it. The return
    // leaves the animator's punch flag alone for this frame; the next one clears it.
    if (states->states.isAiming && p > rr) {
        states->ThrowPunch();
        rr = Random().Range(2.5f, 3.5f);
        p = 0.0f;
        return;
    }
    states->anim->SetBool(StatesManager::hashAnim.punch, false);
    if (states->states.isAiming) p += Time::Delta();
}

void AIManager::Shooting() {
    if (IsFriend()) {
        ShootingAsPartner();
        return;
    }
    // Kept in a field because Act also needs it to decide whether an officer sees the player.
    obst = IsLineOfFireBlocked();
    if (obst) {
        // Unlike ShootTriggerOut this leaves shootDis as it is, so brief cover does not cost him
        // his longer range.
        LowerWeapon();
        return;
    }
    if (!target) {
        ShootTriggerOut();
        return;
    }

    const auto& own = states->states;
    const bool inRange = mag < Square(shootDis);
    // A swimmer whose target is in the water and in range stops there instead of swimming on, and
    // does not fire.
    const bool treadsWater = own.isSwiming && target->states.inWater && inRange;
    states->inp.moveAmount = treadsWater ? 0.0f : m_moveAmount;
    if (treadsWater) return;
    // When both are in the water and he is not swimming, he shoots at any distance.
    if (!own.isSwiming && (inRange || (own.inWater && target->states.inWater))) {
        ShootTriggerIn();
    } else {
        ShootTriggerOut();
    }
}

bool AIManager::IsLineOfFireBlocked() const {
    if (waitSit || pl->states.inWater) return false;
    const auto hit = Ballistics::RaycastShoot(Self().Position() + heightHead, dir, kLineOfFire, kBlocksFire);
    return hit && !IsPlayerOrHisVehicle(*hit->collider);
}

void AIManager::ShootingAsPartner() {
    // The target may have been switched off since it was chosen, and is then given up before
    // anything else reads it.
    if (target && !target->Self().IsActive()) target = nullptr;
    if (!target || target->states.isDead || states->states.isSwiming) {
        ShootTriggerOut();
        return;
    }
    const auto hit = Ballistics::RaycastShoot(Self().Position() + heightHead, dir, kLineOfFire, kBlocksPartnersFire);
    // No hit within fifty metres counts as a clear line. Anything else that is not a person makes
    // him lower the weapon.
    if (!hit || hit->collider->Self().Root().tag == Tag::kHuman) {
        ShootTriggerIn();
    } else {
        LowerWeapon();
    }
}

void AIManager::LowerWeapon() {
    states->states.isAiming = states->states.isCrouching = false;
}

void AIManager::ShootTriggerOut() {
    LowerWeapon();
    shootDis = BaseShootDistance();
}

void AIManager::ShootTriggerIn() {
    // With a base of 12 metres he opens fire inside 12 and keeps on until 15; an officer with a
    // base of 17 keeps on until 21.
    shootDis = BaseShootDistance() + (policeAI ? kOfficerHysteresis : kHysteresis);
    states->states.isAiming = true;

    RuntimeWeapon& weapon = *states->curWeapon;
    // He goes on aiming while he reloads, since the flag is already set.
    if (weapon.curAmmo <= 0) {
        states->Reload();
        return;
    }
    const float interval = weapon.w_actual->fireRate * (IsFriend() ? kPartnerFireInterval : kEnemyFireInterval);
    if (Time::RealNow() - weapon.lastFired <= interval || states->states.isInteracting) return;

    weapon.lastFired = Time::RealNow();
    weapon.ShootWeapon();
    states->a_hook->RecoilAnim();
    // The target is tested again before each pellet, because the pellet's aim reads its position.
    for (int pellet = 0; pellet < weapon.w_actual->bulletAmount && target; ++pellet) AIHandleShootingLogic();
    if (Random().Chance(kCrouchChance)) states->states.isCrouching = !states->states.isCrouching;
}

/// One pellet.
void AIManager::AIHandleShootingLogic() {
    const Weapon& weapon = *states->curWeapon->w_actual;
    // dir has length one, so the ray starts a metre ahead of him.
    const Vec3 origin = Self().Position() + heightHead + dir;
    const Vec3 aim = target->Self().Position() + heightHead;
    const float spread = weapon.spread * (policeAI || IsFriend() ? kTrainedSpread : kUntrainedSpread);
    // Scatter shrinks with distance to keep the angle the same: with a range of 50, a target 25
    // metres off gets half the offset on a vector half as long.
    const Vec3 direction = aim + Ballistics::Scatter(spread) * (Distance(origin, aim) / weapon.range) - origin;
    const LayerMask mask = IsFriend() ? StatesManager::ignorePlayerLayers : StatesManager::ignoreEnemiesLayers;
    const auto hit = Ballistics::RaycastShoot(origin, direction, weapon.range, mask);
    // Raised before the hit is tested, so a miss also tells the partner who is firing.
    if (!IsFriend()) pl->targetEvent(*states, false);
    if (!hit) return;

    Object& struck = hit->collider->Self();
    // A person is looked for on the struck object itself and a vehicle on its root. The shooter
    // cannot hurt himself.
    if (auto* victim = struck.Get<StatesManager>(); victim && states != victim) {
        victim->GetHit(*states->curWeapon, states->fraction, policeAI ? DeathCause::Police : DeathCause::People, kZero);
    }
    if (auto* thing = struck.Root().Get<VehicleHit>()) {
        thing->HitVehicle(weapon.damage, nullptr, Fraction::Enemy, false);
        ObjectPooler::instance->PlayEffect(PoolTags::kHit, hit->point, Quat::Look(hit->normal));
    }
}

}  // namespace Corvid
