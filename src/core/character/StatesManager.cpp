/*
 * Brings a character into a known state and switches him between walking and sitting in a vehicle.
 * Init clears the flags, finds the parts, folds the ragdoll away, restores the main body and only
 * then sets up the hook and the weapons, which need those parts. It can run again on the same
 * character, so what was found or made once is kept. SetOnFoot changes the same body, capsule and
 * shadow, but leaves a dead character's physics alone.
 */
#include "core/character/StatesManager.h"

#include "core/character/AnimatorHook.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/hud/BloodScreen.h"
#include "core/player/PlayerReferences.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Graphics.h"
#include "population/people/AIManager.h"

namespace Corvid {
namespace {

constexpr LayerMask kNeverShot = MaskOf(Layer::kWheels, Layer::kLoose, Layer::kPickups, Layer::kInvisibleWalls,
                                        Layer::kProjectiles, Layer::kMapIcons);
constexpr float kUprightDrag = 999.0f;
// Quality levels 0 and 1 show the blob; from 2 on it is hidden.
constexpr int kQualityWithRealShadows = 2;

}  // namespace

const StatesManager::HashContainer StatesManager::hashAnim;
// Each mask is the complement of the layers a shot passes through: those of kNeverShot and the
// shooter's own side.
const LayerMask StatesManager::ignorePlayerLayers = ~(kNeverShot | MaskOf(Layer::kFriends));
const LayerMask StatesManager::ignoreEnemiesLayers = ~(kNeverShot | MaskOf(Layer::kPeople));

void StatesManager::Init() {
    StopAllRoutines();
    // Stopping the routines can cut Flame off before its last lines, so its count and flag have to
    // be cleared here, or FlameHit would never start a new one.
    fl = 0;
    flame = states.isDead = states.isAiming = crouch = isFalling = false;
    if (isAI) {
        curArmor = 0;
        curHealth = maxHealth;
    } else {
        p_references->Init();
    }
    ignoreLayers = isAI ? ignoreEnemiesLayers : ignorePlayerLayers;

    // Must come before the resets, which walk the lists and use the references that it fills.
    FindParts();
    ResetRagdoll();
    ResetBody();
    anim->SetEnabled(true);
    anim->SetBool(hashAnim.flame, false);
    if (!a_hook) {
        a_hook = activeModel->Add<AnimatorHook>();
        a_hook->Init(*this);
    }
    a_hook->SetEnabled(true);
    Init_WeaponManager();
    ShowBlobShadow(*this);
}

void StatesManager::FindParts() {
    Object& self = Self();
    // Either the model or the animator is enough to find the other: the animator is looked up on
    // the model if there is one, and otherwise gives the model.
    if (!anim) anim = activeModel ? activeModel->Get<Animator>() : self.GetInChildren<Animator>();
    if (!activeModel) activeModel = anim->Self();
    if (!shadow) shadow = self.Find(kShadowName);
    if (!rigid) rigid = self.Get<Body>();
    if (!controllerCollider) controllerCollider = self.Get<CapsuleCollider>();
    if (!source) source = self.Get<AudioSource>();
    if (!flameParticle) flameParticle = self.GetInChildren<ParticleSystem>();
    if (!aiManager && isAI) aiManager = self.Get<AIManager>();
    if (!blood && !isAI) blood = self.Get<BloodScreen>();

    // Filled once; ragdollRest is matched to ragdollRigids by index, so the order must not change
    // afterwards.
    if (!ragdollRigids.empty()) return;
    for (Body* part : activeModel->GetAllInChildren<Body>(Search::All)) {
        // The main body is no limb; as one it would be made kinematic and put on the ragdoll's
        // layer.
        if (rigid == part) continue;
        ragdollRigids.emplace_back(part);
        ragdollColliders.emplace_back(part->Self().Need<Collider>());
    }
}

void StatesManager::ResetBody() {
    rigid->SetKinematic(false);
    rigid->SetAngularDrag(kUprightDrag);
    rigid->SetFreeze(Freeze::Rotation);
    controllerCollider->SetEnabled(true);
    SetCapsule(kStanding);
    if (waterSplash) waterSplash->SetActive(false);
    if (!flameParticle) return;
    flameParticle->Stop();
    // Collapse may have hung the flames on the pelvis; this brings them back to the model.
    flameParticle->Self().SetParent(activeModel.Get());
}

void StatesManager::ResetRagdoll() {
    for (const auto& collider : ragdollColliders) {
        collider->SetEnabled(false);
        collider->SetTrigger(true);
    }
    for (std::size_t i = 0; i < ragdollRigids.size(); ++i) {
        Body& part = *ragdollRigids[i];
        // Stores a pose only when the list has just reached this index. With three parts the first
        // call adds poses at 0, 1 and 2; later the size is 3, which no index equals, so the poses
        // from before the first fall are kept.
        if (ragdollRest.size() == i) ragdollRest.push_back(part.Self().LocalPose());
        part.SetKinematic(true);
        if (!isAI) part.SetDrag(1.0f);
        part.Self().SetLocalPose(ragdollRest[i]);
        // kLoose is left out of both shot masks, so an AI person's limbs do not stop shots.
        part.Self().SetLayer(isAI ? Layer::kLoose : Layer::kPlayerRagdoll);
    }
    if (isAI && root) root->SetActive(false);
}

void StatesManager::SetOnFoot(bool onFoot) {
    if (curWeapon) curWeapon->m_instance->SetActive(onFoot);
    if (waterSplash) waterSplash->SetActive(false);
    states.isSwiming = isFalling = false;
    // A collider that is switched off is not told when it leaves the water.
    if (!onFoot) states.inWater = false;
    curState = onFoot ? CharState::normal : CharState::car;
    // Reads curState, so it has to follow the assignment.
    ShowBlobShadow(*this);
    // The ragdoll has taken over from the main body and capsule, and must not be disturbed.
    if (states.isDead) return;
    // A seated AI person is not ticked, and would go on reaching for his hidden gun.
    if (a_hook) a_hook->SetEnabled(onFoot);
    rigid->SetKinematic(!onFoot);
    controllerCollider->SetEnabled(onFoot);
    SetCapsule(kStanding);
    // The capsule is now a standing one. Making the two flags equal has the next Tick on foot size
    // it again, so someone who is crouching gets his low capsule back.
    crouch = states.isCrouching;
}

void StatesManager::PlayAudioShot(const std::vector<ClipPtr>& clips) {
    if (clips.empty()) return;
    source->pitch = Random().Range(0.9f, 1.1f);
    source->PlayOneShot(Random().Pick(clips));
}

void ShowBlobShadow(StatesManager& character) {
    const bool standing = character.curState != CharState::car && !character.states.isDead;
    if (character.shadow) character.shadow->SetActive(standing && Graphics::Quality() < kQualityWithRealShadows);
}

}  // namespace Corvid
