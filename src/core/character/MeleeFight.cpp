/*
 * Turns animation messages into blows. MeleeFight tests a box at the moment of the message, while
 * PunchHit arms a trigger and waits for someone to enter it. Both choose victims through Opponent
 * and deal the blow through Strike, which hurts first and then lets an AI victim react.
 */
#include "core/character/MeleeFight.h"

#include "core/character/StatesManager.h"
#include "core/hub/Layer.h"
#include "core/hub/ObjectPooler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "population/people/AIManager.h"

namespace Corvid {
namespace {

constexpr float kStrikeHeight = 1.5f;
constexpr float kStrikeReach = 0.8f;
constexpr float kPlayerStrikeSide = 0.4f;  ///< His camera looks over the right shoulder.

StatesManager& FighterOf(const Component& part) {
    return *Ref<StatesManager>(part.Self().GetInParents<StatesManager>());
}

/// The person that `collider` is, if `fighter` can strike him.
StatesManager* Opponent(const StatesManager& fighter, const Collider& collider) {
    // Looks on the collider's own object alone, so a collider on a child object does not count as
    // the person.
    auto* person = collider.Self().Get<StatesManager>();
    return person && person->curState != CharState::car && person->fraction != fighter.fraction ? person : nullptr;
}

void Strike(StatesManager& fighter, StatesManager& victim) {
    ObjectPooler::instance->PlayEffect(PoolTags::kBlood, victim.Self().Position() + kUp * kStrikeHeight);
    // The zero point tells GetHit that no loose bodies are to be thrown, even if the blow kills.
    victim.GetHit(*fighter.curWeapon, fighter.fraction, DeathCause::People, kZero);
    if (victim.aiManager) victim.aiManager->Reaction(fighter, nullptr, false, true);
}

}  // namespace

void MeleeFight::OnMessage(const Message& message) {
    if (message.name == "CheckForHit") CheckForHit();
    if (message.name == "PlaySFX") PlaySFX();
}

void MeleeFight::CheckForHit() {
    StatesManager& fighter = FighterOf(*this);
    const Vec3 centre = Self().ToWorld({fighter.isAI ? 0.0f : kPlayerStrikeSide, kStrikeHeight, kStrikeReach});
    // Both sides are searched and Opponent sorts them by fraction. That also drops the fighter
    // himself, whose fraction equals his own.
    const LayerMask people = MaskOf(Layer::kPeople, Layer::kFriends);
    for (const Collider* collider : Physics::OverlapBox(centre, area, Self().Rotation(), people)) {
        StatesManager* victim = Opponent(fighter, *collider);
        if (!victim) continue;
        Strike(fighter, *victim);
        // An AI victim is announced on the striker's event, the player on his own; the argument is
        // the other person in both cases.
        if (victim->isAI) {
            fighter.targetEvent(*victim, true);
        } else {
            victim->targetEvent(fighter, false);
        }
    }
}

void MeleeFight::PlaySFX() {
    FighterOf(*this).PunchSound();
}

void PunchHit::OnMessage(const Message& message) {
    if (message.name == "HitTrue") HitTrue();
    if (message.name == "HitFalse") HitFalse();
}

void PunchHit::Arm(bool armed) {
    hit = armed;
    Self().Need<CapsuleCollider>().SetEnabled(armed);
}

void PunchHit::OnTriggerEnter(Collider& other) {
    StatesManager& fighter = FighterOf(*this);
    StatesManager* victim = hit ? Opponent(fighter, other) : nullptr;
    if (!victim) return;
    Strike(fighter, *victim);
    // Disarms after the first valid victim, so the swing cannot strike again until the next
    // "HitTrue". Touching a friend leaves it armed.
    HitFalse();
}

}  // namespace Corvid
