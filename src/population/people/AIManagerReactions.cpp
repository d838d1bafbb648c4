/*
 * Decides how a person answers violence and what follows when he dies. Reaction is the gate: it
 * starts ReactionIE, which waits briefly and then hands over to ReactToShot or ReactToPunch, and
 * these pick a state by temper and by whether he sits in a vehicle. The shared flag fear closes
 * that gate once he flees or shoots back. AIDeath reports the death, raises the wanted level where
 * the player is to blame, takes him out of his vehicle and drops what he carried.
 */
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/ResourcesManager.h"
#include "core/hub/Tag.h"
#include "core/minimap/Minimap.h"
#include "core/pickups/Item.h"
#include "core/progress/ProfileKeys.h"
#include "frontend/services/Achievements.h"
#include "frontend/services/AnalyticsEvent.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/services/Analytics.h"
#include "population/partner/PartnerManager.h"
#include "population/people/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/pools/CreateAI.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"

namespace Corvid {
namespace {

constexpr float kFleeingSpeed = 50.0f;  ///< Kilometres an hour.
constexpr float kFleeingForwardSpeed = 8.0f;
constexpr int kPartnerPatience = 4;   ///< Hits on others before he changes his target.
constexpr float kDeadlySpeed = 5.0f;  ///< Metres a second.
constexpr float kRunOverDamage = 200.0f;
constexpr float kDropScatter = 2.0f;

}  // namespace

void AIManager::Reaction(StatesManager& fighter, Object* deathPoint, bool shoot, bool getHit) {
    // The coroutine can't set fear until its pause is over, so further calls in that time each
    // start a coroutine of their own.
    if (!fear && !states->states.isDead) Start(ReactionIE(fighter, deathPoint, shoot, getHit));
}

Routine AIManager::ReactionIE(Ref<StatesManager> fighter, Ref<Object> deathPoint, bool shoot, bool getHit) {
    // The place is copied before the pause, so deathPoint may vanish meanwhile without harm.
    const Vec3 noise = deathPoint ? deathPoint->Position() : fighter->Self().Position();
    // Distance matters to bystanders alone: someone who was hit, or an officer, reacts from
    // anywhere.
    if (!getHit && !policeAI && DistanceSquared(Self().Position(), noise) > Square(reactionDistance)) co_return;
    states->anim->SetTrigger("Fear");
    co_await GameSeconds(Random().Range(0.25f, 0.35f));

    // Up to 0.35 game seconds have passed, so the fighter may be gone, and this person may have
    // died or become a taxi passenger.
    if (!fighter || states->states.isDead || onTaxi) co_return;
    // A seated person takes the shot path even after a punch, because the handling of vehicles is
    // there.
    if (shoot || aiState == AIStates::inCar) {
        ReactToShot(*fighter, noise);
    } else {
        ReactToPunch(*fighter);
    }
}

void AIManager::ReactToShot(StatesManager& fighter, Vec3 noise) {
    if (aiState == AIStates::onFire || aiState == AIStates::follow) return;
    const bool armed = aiAgressive == AIAgressive::shooter;
    // He stays in the state inCar here. An armed man gets outShooting, which StepCar and StepBike
    // act on later, while an unarmed one stays aboard and gets new speeds. Setting react also lets
    // WatchFromSeat measure how long a civilian's vehicle has been stuck.
    if (aiState == AIStates::inCar && m_AIVehicle) {
        m_AIVehicle->react = true;
        if (armed) {
            outShooting = true;
            target = fighter;
        } else {
            m_AIVehicle->forwardSpeed = kFleeingForwardSpeed;
            m_AIVehicle->maxSpeed = kFleeingSpeed;
            fear = true;
        }
    } else if (armed) {
        ShootBack(fighter);
    } else {
        states->PlayAudioShot(states->screamAudio);
        Flee(AwayFrom(noise));
    }
}

void AIManager::ReactToPunch(StatesManager& fighter) {
    switch (aiAgressive) {
        case AIAgressive::passive: Flee(Self().Position() - fighter.Self().Position()); break;
        case AIAgressive::shooter: ShootBack(fighter); break;
        // Unlike the other two cases this leaves fear unset, so a later hit can still give him a
        // new target.
        case AIAgressive::puncher: target = fighter; ChangeAIState(AIStates::fight);
    }
}

void AIManager::ShootBack(StatesManager& fighter) {
    PoliceManager& police = *PoliceManager::inst;
    // Striking an officer costs the first star at once, but adds none to a chase already under
    // way.
    if (policeAI && police.canStars && police.stars == 0) police.PlusStar(1);
    fear = true;
    target = fighter;
    ChangeAIState(AIStates::shoot);
}

void AIManager::Flee(Vec3 direction) {
    states->states.isAiming = false;
    states->inp.moveDirection = direction;
    fear = true;
    ChangeAIState(AIStates::run);
}

// Officers never run: they shoot. Anyone else forgets his target first and then flees from the
// player.
void AIManager::Run() {
    if (policeAI) {
        ChangeAIState(AIStates::shoot);
        return;
    }
    target = nullptr;
    Flee(AwayFrom(pl->Self().Position()));
}

void AIManager::ReactionFriend(StatesManager& targ, bool fromPlayer) {
    // A partner who is still walking on a live agent ignores the call; he takes targets while his
    // agent is stopped or not live.
    if (!IsFriend() || (navAgent->IsLive() && !navAgent->isStopped)) return;
    if (!target || target->states.isDead) {
        target = targ;
    } else if (fromPlayer && reactCheck++ == kPartnerPatience) {
        target = targ;
        reactCheck = 0;
    }
}

void AIManager::TargetDeath(Fraction) {
    target = nullptr;
    // The target is dropped in any case, but a partner keeps his state and a seated person must
    // not be sent to stand.
    if (IsFriend() || states->curState == CharState::car) return;
    navAgent->isStopped = true;
    states->inp.moveDirection = kZero;
    ChangeAIState(AIStates::stay);
}

void AIManager::TargetInOutCar(bool inCar) {
    if (aiAgressive == AIAgressive::shooter) waitSit = inCar;
}

// The argument fits PoliceManager's inSightEvent: a list asks each officer whether he sees the
// player, and null says that the last star has gone.
void AIManager::InSight(std::vector<bool>* vis) {
    if (vis) {
        vis->push_back(vision);
        // The exchange with polFlash puts him on the minimap once, however many polls follow, and
        // pairs that with one removal below.
        if (!std::exchange(polFlash, true)) Minimap::Inst()->AddPolice(Self());
        return;
    }
    if (std::exchange(polFlash, false)) Minimap::Inst()->RemovePolice(&Self());
    if (aiState != AIStates::inCar) ChangeAIState(AIStates::walkAway);
}

void AIManager::OnCollisionEnter(const Collision& collision) {
    const Object& other = collision.other.Self();
    const Body* body = collision.other.AttachedBody();
    // While collTimer runs, set by LeaveVehicle, vehicles can't hurt him, so the one he has just
    // left doesn't run him over.
    if (collTimer > 0.0f || other.tag != Tag::kVehicle || !body || body->Velocity().Length() <= kDeadlySpeed) return;
    const auto* car = other.GetInParents<AIVehicle>();
    // Friend stands for the player's doing: AIDeath lets the police respond to that side alone.
    const Fraction side = car && car->vehicleStatus == VehicleStatus::Player ? Fraction::Friend : Fraction::Enemy;
    states->ExplosionHit(kRunOverDamage, side, StatesManager::ExplosFrom::Vehicle, true);
}

void AIManager::AIDeath(Fraction fract) {
    ReportDeath();
    Unmark(Self());
    if (IsFriend() && PartnerManager::inst) PartnerManager::inst->Death();
    Unsubscribe();

    if (fract == Fraction::Friend && policeReaction) {
        CreateAI::inst->createPolice = true;
        // During a chase only dead officers count towards the next star. With no stars any such
        // victim counts, and one kill is enough for the first.
        if (policeAI || PoliceManager::inst->stars == 0) PoliceManager::inst->Killing(1);
        if (!IsFriend()) pl->shootEvent(*pl, &Self(), true, false);
    }
    if (m_AIVehicle) FallFromVehicle();
    // ComponentsStatus switched this off when he took a seat, and death doesn't pass through
    // LeaveVehicle, so it is switched on here.
    dgo->SetEnabled(true);
    navAgent->SetEnabled(false);
    if (!notDrop) DropItem();
    dead = true;
}

void AIManager::ReportDeath() {
    CountOn(GPGSIds::leaderboard_ruthless, Keys::kKills);
    if (policeAI) Unlock(GPGSIds::achievement_no_police);
    Analytics::Send(policeAI ? AnalyticsEvent::POLICE_DEATH
                             : (mission ? AnalyticsEvent::BANDITS_DEATH : AnalyticsEvent::PEOPLE_DEATH));
}

void AIManager::FallFromVehicle() {
    // The player's own vehicle keeps its status when a passenger dies in it.
    if (m_AIVehicle->vehicleStatus != VehicleStatus::Player) m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    if (gettingOnCar) Self().SetPosition(Self().Position() - Self().Right());
    dgo->RestartWait();
    // Without this the body would go on moving with the vehicle.
    Self().SetParent(nullptr);
}

void AIManager::DropItem() {
    const auto drop = [](const Template& make, Vec3 position) -> Item& {
        Item& item = Instantiate(make, position).Need<Item>();
        item.destroy = true;
        return item;
    };
    const auto& items = states->r_manager->all_items;
    Vec3 place = Self().Position();

    // The chance is rolled once, before the loop, so all matching ammunition drops or none does.
    const bool dropsAmmo = aiAgressive == AIAgressive::shooter && Random().Chance(0.5f);
    for (const auto& ammo : items) {
        if (!dropsAmmo || ammo.item != Items::ammo || ammo.weaponID != hashWeapon) continue;
        drop(ammo.make, Self().Position());
        const Vec3 scatter = Random().OnSphere() * kDropScatter;
        // Cash lands apart from the ammunition. The sphere's y serves as z, so a scatter of (1.2,
        // -0.8, 1.4) moves the place by 1.2 along x and -0.8 along z, at the same height. If no
        // ammunition drops, cash falls where he stood.
        place += Vec3{scatter.x, 0.0f, scatter.y};
    }

    if (policeAI || money == 0) return;
    for (const auto& cash : items) {
        if (cash.item != Items::money) continue;
        Item& item = drop(cash.make, place);
        // A value of -1 keeps the amount set in the item's template; 0 has already returned above.
        if (money != -1) item.valueEffect = money;
    }
}

}  // namespace Corvid
