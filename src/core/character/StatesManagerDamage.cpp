/*
 * Takes health from a character and carries out his death. Hits and blasts go through LoseHealth,
 * where armour is spent first, and then CheckDeath; fire takes health directly and calls
 * CheckDeath for each dose. A shooter's HandleDamage finds out what his ray struck and passes a
 * person on to that victim's GetHit. Death runs through Collapse, which hands the body to the
 * ragdoll, and then splits: an AI person is reported to his manager, the player to analytics, the
 * camera and PlayerManager. DeathInVehicle goes to Collapse without the health check.
 */
#include "core/camera/CameraHandler.h"
#include "core/character/AnimatorHook.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/ObjectPooler.h"
#include "core/hud/BloodScreen.h"
#include "core/progress/PlayerManager.h"
#include "core/projectiles/Blast.h"
#include "core/weapons/VehicleHit.h"
#include "frontend/services/AnalyticsEvent.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/shooting/TargetAI.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/services/Analytics.h"
#include "population/people/AIManager.h"
#include "population/pools/CreateAI.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

constexpr float kFriendlyBlastShare = 5.0f;  ///< A friend's explosion hurts a friend by one part in this.
constexpr int kFlameDamage = 8;
constexpr float kFlameInterval = 0.2f;  ///< Seconds.
constexpr int kFlinchCount = 3;
constexpr float kCryChance = 0.4f;
constexpr float kDeathViewOnFoot = 3.2f;  ///< Metres.
constexpr float kDeathViewInVehicle = 6.0f;

void SendCause(DeathCause cause) {
    // The cause is the index, so the entries must stay in the order of DeathCause.
    constexpr const char* kEvents[] = {AnalyticsEvent::DEATH_FROM_POLICE, AnalyticsEvent::DEATH_FROM_PEOPLE,
                                       AnalyticsEvent::DEATH_FROM_EXPLOSION, "Death_from_battle_tank"};
    Analytics::Send(kEvents[static_cast<int>(cause)]);
}

void SendCircumstance() {
    const RepeatMissionManager& director = *RepeatMissionManager::inst;
    const RepeatMissions mission = director.currentMission.repeatMission;
    if (!director.missionOn) {
        Analytics::Send(AnalyticsEvent::DEATH_WITHOUT_MIS);
    } else if (mission <= RepeatMissions::Tanks) {
        Analytics::Send(AnalyticsEvent::OfMission(mission, "death"));
    }
}

void ThrowFromWound(Vec3 wound) {
    for (Body* part : LooseBodiesNear(wound, 1.0f)) {
        const auto strength = static_cast<float>(Random().Range(15, 30));
        // Pushes each body away from the wound, along the line from the wound to the body's
        // position.
        part->AddImpulseAt((part->Self().Position() - wound).Normalized() * strength, wound);
    }
}

}  // namespace

void StatesManager::GetHit(const RuntimeWeapon& c, Fraction fract, DeathCause idShooter, Vec3 h) {
    if (states.isDead) return;
    const Weapon& weapon = *c.w_actual;
    // With a damage of 20 and a randomDamage of 5, a hit costs between 15 and 25.
    LoseHealth(RoundToInt(weapon.damage + Random().Range(-weapon.randomDamage, weapon.randomDamage)));
    hitEvent(weapon.id);
    if (!CheckDeath(fract, idShooter)) {
        Flinch();
    } else if (h != kZero) {
        // Has to follow CheckDeath: until the collapse the limbs are kinematic, and an impulse
        // would not move them.
        ThrowFromWound(h);
    }
}

void StatesManager::ExplosionHit(float damage, Fraction fract, ExplosFrom explos, bool /*realExpl*/) {
    const bool friendly = fraction == Fraction::Friend && fract == Fraction::Friend;
    // A blast of 50 from a friend costs a friend 10.
    LoseHealth(RoundToInt(friendly ? damage / kFriendlyBlastShare : damage));
    hitEvent(PlayerStates().curWeapon->w_actual->id);
    if (!CheckDeath(fract, explos == ExplosFrom::Tank ? DeathCause::BattleTank : DeathCause::Explosion)) Flinch();
}

void StatesManager::LoseHealth(int damage) {
    // A blast can graze a collider whose owner stands beyond where its damage falls to nothing; that must not heal him.
    if (damage <= 0) return;
    // With 20 armour, a damage of 50 uses up the armour and takes 30 health. Health may fall below
    // zero, which CheckDeath counts as dead.
    const int soaked = std::min(curArmor, damage);
    curArmor -= soaked;
    curHealth -= damage - soaked;
}

void StatesManager::Flinch() {
    if (blood) blood->Blood();
    if (Random().Chance(kCryChance)) PlayAudioShot(hitAudio);
    // Set before the trigger, so that the variant is already chosen when the animator reacts.
    anim->SetFloat(hashAnim.damageRandom, static_cast<float>(Random().Range(0, kFlinchCount)));
    anim->SetTrigger(hashAnim.damage);
}

void StatesManager::FlameHit() {
    if (fraction == Fraction::Friend) return;
    // Counted before the routine starts, because its loop ends at zero. A hit while he burns only
    // adds a dose: three doses make 0.6 seconds and 24 health.
    ++fl;
    if (flame) return;
    Start(Flame());
    PlayAudioShot(flameAudio);
}

Routine StatesManager::Flame() {
    flame = true;
    if (flameParticle) flameParticle->Play();
    while (fl > 0) {
        // Armour does not help against fire. A dead body goes on burning through its doses without
        // losing more health.
        if (!states.isDead) curHealth -= kFlameDamage;
        CheckDeath(Fraction::Friend, DeathCause::Explosion);
        if (aiManager) aiManager->ChangeAIState(AIStates::onFire);
        // Renewed with each dose, so he stays busy while the fire lasts.
        BeBusy(kFlameInterval);
        anim->SetBool(hashAnim.flame, true);
        --fl;
        co_await GameSeconds(kFlameInterval);
    }
    if (flameParticle) flameParticle->Stop();
    if (aiManager) aiManager->Run();
    anim->SetBool(hashAnim.flame, false);
    flame = false;
}

void StatesManager::HandleDamage(const RayHit& h, const RuntimeWeapon& c) {
    Object& struck = h.collider->Self();
    auto* victim = struck.Get<StatesManager>();
    if (!victim) {
        // A vehicle is looked for at the root, since the struck collider may sit on one of its
        // children; a target must be on the struck object itself.
        if (auto* thing = struck.Root().Get<VehicleHit>()) {
            thing->HitVehicle(c.w_actual->damage, this, Fraction::Friend, false);
        } else if (auto* target = struck.Get<TargetAI>()) {
            target->Hit();
        }
        ObjectPooler::instance->PlayEffect(PoolTags::kHit, h.point, Quat::Look(h.normal));
        return;
    }
    // A shot at someone of the same side ends here, without blood, damage or event.
    if (victim->fraction == fraction) return;

    ObjectPooler::instance->PlayEffect(PoolTags::kBlood, h.point, Quat::Look(h.normal));
    victim->GetHit(c, fraction, DeathCause::People, h.point);
    if (victim->aiManager) victim->aiManager->Reaction(*this, nullptr, true, true);
    targetEvent(*victim, true);
}

bool StatesManager::CheckDeath(Fraction fract, DeathCause idDeath) {
    // Collapse sets isDead, so only one call can return true for each death and later doses or
    // blasts do not announce it again.
    if (curHealth > 0 || states.isDead) return false;
    if (!isAI) SendCause(idDeath);
    PlayAudioShot(deathAudio);
    // Comes before the events, so their listeners already find him dead.
    Collapse();
    if (isAI) {
        AnnounceAIDeath(fract);
        return true;
    }

    deathEvent(Fraction::Enemy);
    SendCircumstance();
    GameManager::instance->playerCamera->DeathCamera(kDeathViewOnFoot);
    PlayerManager::inst->Death(false);
    return true;
}

void StatesManager::DeathInVehicle(Fraction fract) {
    if (states.isDead) return;
    // CheckDeath is not used here, so the health is emptied by hand.
    curHealth = 0;
    Collapse();
    if (isAI) {
        AnnounceAIDeath(fract);
        return;
    }

    deathEvent(Fraction::Enemy);
    Analytics::Send(AnalyticsEvent::DEATH_IN_CAR);
    // Moves him one metre to his left.
    Self().SetPosition(Self().Position() - Self().Right());
    GameManager::instance->playerCamera->DeathCamera(kDeathViewInVehicle);
    GameManager::instance->OffGUI();
    CreateAI::inst->CreateObjects(false);
    Self().Need<DriveVehicle>().DeathInCar();
    PlayerManager::inst->Death(false);
}

void StatesManager::AnnounceAIDeath(Fraction fract) {
    aiManager->AIDeath(fract);
    deathEvent(fract);
}

void StatesManager::Collapse() {
    // Set first, because ShowBlobShadow reads it to hide the shadow.
    states.isDead = true;
    states.inWater = false;
    a_hook->SetEnabled(false);
    // A running animator would go on posing the bones against the ragdoll's physics.
    anim->SetEnabled(false);
    ShowBlobShadow(*this);
    EnableRagdoolActual();
    // The main body stays where it is while the limbs fall, so the flames have to follow the
    // pelvis.
    if (flameParticle && pelColPos) flameParticle->Self().AttachTo(*pelColPos);
}

void StatesManager::EnableRagdoolActual() {
    // Read before the body becomes kinematic. Each limb gets this velocity, so a running man falls
    // onwards instead of dropping on the spot.
    const Vec3 velocity = rigid->Velocity();
    if (isAI && root) root->SetActive(true);
    // The capsule encloses the limbs; left on, it would push them apart as soon as their colliders
    // turn solid.
    controllerCollider->SetEnabled(false);
    rigid->SetKinematic(true);
    for (const auto& collider : ragdollColliders) {
        collider->SetTrigger(false);
        collider->SetEnabled(true);
    }
    for (const auto& part : ragdollRigids) {
        part->SetKinematic(false);
        part->SetVelocity(velocity);
    }
}

void StatesManager::TakeHeal(int value) {
    // With a maximum of 100, taking 25 at 90 gives 100.
    curHealth = std::min(maxHealth, curHealth + value);
}

void StatesManager::TakeArmor(int value) {
    curArmor = std::min(maxArmor, curArmor + value);
}

}  // namespace Corvid
