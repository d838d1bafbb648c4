#pragma once

#include "core/Prelude.h"
#include "platform/animation/AnimId.h"

namespace Corvid {

enum class AIStates { stay, walk, run, fight, shoot, inCar, onFire, walkAway, mission, taxi, follow };

/// A person's temper: he flees, fights with his fists, or shoots.
enum class AIAgressive { passive, puncher, shooter };

enum class AICarStatus { Idle, OpenDoor, inCar, RollDoor, Sit, OutCar, CloseDoor, Dead, Pulled, StandUp };
enum class AIBikeStatus { Idle, GettingOn, Sit, GettingOff, Dead, Pulled, StandUp };
enum class AITaxi { ToCar = -1, Idle, OpenDoor, inCar, RollDoor, Sit, OutCar, CloseDoor, Dead };

/// How a person starts out as an actor in a mission.
struct MissionRole {
    bool agent = false;     ///< His navigation agent is on.
    Object* car = nullptr;  ///< Seated in this, on seat `sit`.
    int sit = 0;
    bool changeState = false;  ///< Into the state `mission`.
    bool fear = true;          ///< Does not react to what happens around him.
    bool drop = true;          ///< Leaves pickups.
};

/// The behaviour of every AI person. It never moves the body: it fills the input block of his StatesManager and ticks
/// that. His object also carries a NavAgent and a DestroyGameObject.
class AIManager : public Component {
public:
    AIStates aiState = AIStates::stay;
    AIAgressive aiAgressive = AIAgressive::passive;
    bool randomAI = false;  ///< Init rolls his temper.
    bool policeAI = false;
    bool policeReaction = true;  ///< The police care if the player's side kills him.
    float reactionDistance = 26.5f;
    int hashWeapon = 0;  ///< The id of the weapon that he shoots with.
    float shootDistanceNormal = 12.0f;
    Vec3 heightHead{0.0f, 1.2f, 0.0f};

    Ref<NavAgent> navAgent;
    Ref<StatesManager> states;
    Ref<DestroyGameObject> dgo;
    Ref<StatesManager> target;
    Ref<AIVehicle> m_AIVehicle;  ///< The vehicle that he rides in.
    AICarStatus carStat = AICarStatus::Idle;
    AIBikeStatus bikeStat = AIBikeStatus::Idle;
    AITaxi taxiStat = AITaxi::ToCar;
    int hashPolice = 1;  ///< 1 police, 2 SWAT, 3 soldier.
    bool dead = false;
    bool fear = false;           ///< Is already reacting, and ignores anything new.
    bool getOut = false;         ///< Is being pulled out, or as a passenger is to leave.
    bool outShooting = false;    ///< Is to get out and shoot.
    bool shortDistance = false;  ///< His car has closed in, and its crew gets out.
    bool onTaxi = false;

    // Set-ups, one for each role.
    void Init(Object* car);
    void InitPolice(Object* car, int kind, int sit);
    void InitMission(const MissionRole& role);
    void InitTaxi();
    void InitDance(bool man);
    void InitPartner(Object* car);
    void InitBandit(int hp, int m, int weap);

    /// Subscribes to the player's events.
    void InitDelegate();
    void ChangeAIState(AIStates state);
    Vec3 GetRandomTargetPoint();

    /// Takes the player as his target and goes for him.
    void AttackPlayer();

    /// `deathPoint` is where the noise came from; null for the fighter's own place.
    void Reaction(StatesManager& fighter, Object* deathPoint, bool shoot, bool getHit);
    void ReactionFriend(StatesManager& targ, bool fromPlayer);
    void TargetDeath(Fraction fract);
    void TargetInOutCar(bool inCar);

    /// An officer adds whether he sees the player. Null says that the chase is over.
    void InSight(std::vector<bool>* vis);

    /// When he has stopped burning.
    void Run();
    void AIDeath(Fraction fract);

    /// The caller puts the body on the seat.
    void CreateSit(Object& car, int sit);
    void TakeVehicleComponent(Object& other, int sit);
    void ComponentsStatus(bool active);
    void FastInCar(Object& car);
    void FastOut();

    /// Sends a waiting passenger to the taxi's rear door.
    void TaxiComponent(Object& car);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;

    bool IsFriend() const;
    Vec3 AwayFrom(Vec3 point) const;
    void ResetParam();
    void SeatOrStand(Object* car, int sit, bool agent);
    void JoinPolice(int kind);
    void RollTemper();
    void Unsubscribe();
    void EnterState();

    void Act();
    void ActInVehicle();
    void AimPosition();
    void UpdateDirection();
    void FollowPlayer();
    void CheckBlock();
    void MuckAbout();

    Routine ReactionIE(Ref<StatesManager> fighter, Ref<Object> deathPoint, bool shoot, bool getHit);
    void ReactToShot(StatesManager& fighter, Vec3 noise);
    void ReactToPunch(StatesManager& fighter);
    void ShootBack(StatesManager& fighter);
    void Flee(Vec3 direction);
    void Punching();
    void Shooting();
    void ShootingAsPartner();
    bool IsLineOfFireBlocked() const;
    float BaseShootDistance() const { return policeAI ? policeShootDis : shootDistanceNormal; }
    void LowerWeapon();
    void ShootTriggerIn();
    void ShootTriggerOut();
    void AIHandleShootingLogic();
    void ReportDeath();
    void FallFromVehicle();
    void DropItem();

    void WatchFromSeat();
    void StepCar();
    void StepBike();
    void DecideToLeaveCar();
    void AbandonVehicle();
    void OpenCarDoor();
    void CloseCarDoor(float t);
    void StepOutOfCar();
    void FinishLeavingCar();
    void BePulledOut(AnimId riding);
    bool StepPulled(float t);
    void StandUp();
    void LeaveVehicle();
    void StepTaxi();
    void WalkToTaxi();
    void PlayTaxiMove(AITaxi stage);
    void HandTaxiBack() const;
    void LeaveTaxi();

    Ref<StatesManager> pl;  ///< The player.
    bool init = false;
    bool mission = false;
    bool notDrop = false;
    int money = -1;  ///< What he drops; -1 for the pickup's own amount.

    Vec3 dir;                   ///< Towards the target.
    float mag = 0.0f;           ///< The squared distance to it.
    float m_moveAmount = 0.0f;  ///< His pace in a fight.
    float shootDis = 0.0f;      ///< Metres; longer while he is engaged.
    float policeShootDis = 0.0f;
    bool waitSit = false;    ///< The player is getting in or out, so a vehicle is no cover for him.
    bool obst = false;       ///< The line of fire is blocked.
    bool vision = false;     ///< An officer sees the player.
    bool polFlash = false;   ///< An officer is on the minimap.
    int reactCheck = 0;      ///< The times that the partner has kept his target.
    float p = 0.0f;          ///< Seconds since the last punch.
    float rr = 1.0f;         ///< Seconds between that and the next.
    float collTimer = 0.0f;  ///< Seconds during which no vehicle can knock him down.

    Ref<CarComponents> carComponents;
    Ref<CarPhysics> m_carControl;
    Ref<Object> handle, door, sitPoint;
    int sitNumber = 0;
    bool gettingOnCar = false;  ///< In a car, from being seated until he stands beside it.
    bool gettingOnBike = false;
    bool gettingIntoOut = false;
    bool fearGetOut = false;
    float ts = 0.0f;  ///< Seconds that his fleeing car has stood still, or that he has walked to his taxi.
    Vec3 getOutPoint;
};

}  // namespace Corvid
