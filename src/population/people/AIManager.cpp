/*
 * Prepares a person for a role and switches his behaviour state. Each set-up starts with
 * ResetParam, which wipes what an earlier life left and subscribes to the player's events, then
 * applies the role's own values and ends by setting init. Until init is set, OnFrame ignores him
 * and ChangeAIState runs EnterState even for an unchanged state. Values that belong to a role must
 * therefore be written after ResetParam. EnterState only fills in the starting pace, direction and
 * weapon; the frame code carries on from there.
 */
#include "population/people/AIManager.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "population/police/PoliceManager.h"
#include "population/pools/DestroyGameObject.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

// Out of twenty pedestrians.
constexpr int kTemperRolls = 20;
// Rolls 0 to 13 are passive, 14 to 18 are punchers, and what is left is a shooter.
constexpr int kPassiveRolls = 14;
constexpr int kPuncherRolls = 5;

constexpr float kStrollPace = 0.2f;
constexpr float kLeavingPace = 0.3f;

}  // namespace

void AIManager::OnCreate() {
    dgo = Self().Need<DestroyGameObject>();
    states = Self().Need<StatesManager>();
    navAgent = Self().Need<NavAgent>();
}

void AIManager::OnDisable() {
    // The player reference is empty before the first set-up, so there is nothing to unsubscribe
    // from then.
    if (!dead && pl) Unsubscribe();
}

bool AIManager::IsFriend() const {
    return states->fraction == Fraction::Friend;
}

Vec3 AIManager::AwayFrom(Vec3 point) const {
    return (Self().Position() - point).Normalized();
}

void AIManager::ResetParam() {
    // Cleared first, so that the role's ChangeAIState enters its state even if he ended his last
    // life in the same one. aiState itself is not reset here.
    init = false;
    pl = PlayerStates();
    states->curState = CharState::normal;
    states->Init();
    states->states.isCrouching = states->states.isSwiming = false;
    states->inp.moveDirection = kZero;

    target = nullptr;
    m_AIVehicle = nullptr;
    dead = fear = getOut = gettingIntoOut = polFlash = waitSit = vision = obst = outShooting = shortDistance = false;
    gettingOnCar = gettingOnBike = onTaxi = fearGetOut = mission = notDrop = false;
    money = -1;
    ts = 0.0f;
    shootDis = shootDistanceNormal;
    InitDelegate();
}

void AIManager::InitDelegate() {
    // The partner listens for who is being aimed at, the others for shots. Unsubscribe removes
    // both handlers, so it does not depend on his fraction at that time.
    if (IsFriend()) {
        pl->targetEvent.Add(this, &AIManager::ReactionFriend);
    } else {
        pl->shootEvent.Add(this, &AIManager::Reaction);
    }
    pl->deathEvent.Add(this, &AIManager::TargetDeath);
    pl->Self().Need<DriveVehicle>().inOutEvent.Add(this, &AIManager::TargetInOutCar);
}

void AIManager::Unsubscribe() {
    PoliceManager::inst->inSightEvent.Remove(this, &AIManager::InSight);
    // The exchange makes sure that his icon is taken off the minimap once only.
    if (std::exchange(polFlash, false) && Minimap::Inst()) Minimap::Inst()->RemovePolice(&Self());
    pl->targetEvent.Remove(this, &AIManager::ReactionFriend);
    pl->shootEvent.Remove(this, &AIManager::Reaction);
    pl->deathEvent.Remove(this, &AIManager::TargetDeath);
    pl->Self().Need<DriveVehicle>().inOutEvent.Remove(this, &AIManager::TargetInOutCar);
}

/// The last step of a set-up.
void AIManager::SeatOrStand(Object* car, int sit, bool agent) {
    // The agent argument counts only for someone on foot; with a car it is ignored.
    if (car) {
        CreateSit(*car, sit);
    } else {
        navAgent->SetEnabled(agent);
    }
    init = true;
}

void AIManager::JoinPolice(int kind) {
    hashPolice = kind;
    // Has to follow ResetParam, which puts shootDis back to normal. With the default 12 metres and
    // a plusShootDis of 5, both distances become 17.
    policeShootDis = shootDis = shootDistanceNormal + static_cast<float>(PoliceManager::inst->plusShootDis);
    PoliceManager::inst->inSightEvent.Add(this, &AIManager::InSight);
}

void AIManager::Init(Object* car) {
    ResetParam();
    dgo->SetEnabled(true);
    if (randomAI) RollTemper();
    ChangeAIState(AIStates::walk);
    SeatOrStand(car, 0, true);
}

void AIManager::RollTemper() {
    const int roll = Random().Range(0, kTemperRolls);
    if (roll < kPassiveRolls) {
        aiAgressive = AIAgressive::passive;
    } else if (roll < kPassiveRolls + kPuncherRolls) {
        aiAgressive = AIAgressive::puncher;
        hashWeapon = WeaponId::kFists;
    } else {
        aiAgressive = AIAgressive::shooter;
        hashWeapon = WeaponId::kPistol;
    }
}

void AIManager::InitPolice(Object* car, int kind, int sit) {
    ResetParam();
    dgo->SetEnabled(true);
    hashWeapon = PoliceManager::inst->hashWeapon;
    // He is sent in already engaged: with fear set he ignores new noises, and the player is his
    // target from the start.
    fear = true;
    target = pl;
    JoinPolice(kind);
    // An officer in a car gets no shoot state here, because his seat decides what he does first.
    if (!car) ChangeAIState(AIStates::shoot);
    SeatOrStand(car, sit, false);
}

void AIManager::InitMission(const MissionRole& role) {
    ResetParam();
    dgo->SetEnabled(false);
    notDrop = !role.drop;
    fear = role.fear;
    mission = true;
    // Without changeState he keeps the state that he had before, as ResetParam leaves it alone.
    if (role.changeState) aiState = AIStates::mission;
    if (policeAI) JoinPolice(1);
    SeatOrStand(role.car, role.sit, role.agent);
}

void AIManager::InitTaxi() {
    ResetParam();
    dgo->SetEnabled(false);
    aiAgressive = AIAgressive::passive;
    taxiStat = AITaxi::ToCar;
    ChangeAIState(AIStates::taxi);
    SeatOrStand(nullptr, 0, false);
}

void AIManager::InitDance(bool man) {
    constexpr AnimId kDances[2][2] = {{"ADance", "BDance"}, {"CDance", "DDance"}};
    ResetParam();
    aiAgressive = AIAgressive::passive;
    ChangeAIState(AIStates::stay);
    const AnimId dance = Random().Pick(kDances[man ? 1 : 0]);
    states->anim->Play(dance, Random().Value());
    init = true;
}

void AIManager::InitPartner(Object* car) {
    ResetParam();
    dgo->SetEnabled(false);
    ChangeAIState(AIStates::stay);
    SeatOrStand(car, 0, true);
}

void AIManager::InitBandit(int hp, int m, int weap) {
    ResetParam();
    // BandObject::DistanceBand takes a disabled dgo to mean that he has not woken up, and pools
    // him.
    dgo->SetEnabled(false);
    // Health and money come after ResetParam, which sets up his states afresh and puts money back
    // to -1.
    states->InitHP(hp);
    money = m;
    hashWeapon = weap;
    aiAgressive = AIAgressive::shooter;
    ChangeAIState(AIStates::stay);
    states->EquipRuntimeWeapon(weap);
    init = true;
}

void AIManager::AttackPlayer() {
    fear = true;
    target = PlayerStates();
    ChangeAIState(AIStates::shoot);
}

void AIManager::ChangeAIState(AIStates state) {
    // Fists cannot shoot, so callers may ask for shoot whatever he carries. The swap comes before
    // the comparison, so asking again while he is in a fist fight changes nothing.
    if (state == AIStates::shoot && hashWeapon == WeaponId::kFists) state = AIStates::fight;
    // A repeated request does not re-enter the state, so it neither rolls a new pace nor equips
    // the weapon again.
    if (std::exchange(aiState, state) != state || !init) EnterState();
}

void AIManager::EnterState() {
    auto& inp = states->inp;
    switch (aiState) {
        case AIStates::stay:
        case AIStates::taxi: inp.moveAmount = 0.0f; break;
        case AIStates::walk: inp.moveAmount = kStrollPace; break;
        case AIStates::run:
            navAgent->SetEnabled(false);
            states->anim->SetBool(StatesManager::hashAnim.sprint, true);
            inp.moveAmount = Random().Range(0.9f, 1.1f);
            break;
        case AIStates::fight:
            navAgent->SetEnabled(false);
            m_moveAmount = inp.moveAmount = 1.0f;
            break;
        case AIStates::shoot:
            states->EquipRuntimeWeapon(hashWeapon);
            inp.moveAmount = 1.0f;
            // The partner keeps his agent on, because FollowPlayer steers by it even in a fight.
            if (IsFriend()) break;
            navAgent->SetEnabled(false);
            // The pace is kept a second time in m_moveAmount because Shooting sets the input to
            // zero while he treads water and restores it from there.
            m_moveAmount = inp.moveAmount = policeAI ? Random().Range(1.0f, 1.2f) : Random().Range(0.9f, 1.1f);
            break;
        case AIStates::onFire:
            navAgent->SetEnabled(false);
            inp.moveAmount = 0.0f;
            inp.moveDirection = kZero;
            break;
        case AIStates::walkAway:
            LowerWeapon();
            // Set once on entry. UpdateDirection skips this state, so he walks a straight line
            // except where CheckBlock turns him.
            inp.moveDirection = AwayFrom(pl->Self().Position());
            inp.moveAmount = kLeavingPace;
            // With fear and target cleared he can react to something new while he leaves.
            fear = false;
            target = nullptr;
            break;
        case AIStates::inCar:
        case AIStates::mission:
        case AIStates::follow: break;
    }
}

}  // namespace Corvid
