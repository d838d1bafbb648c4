#pragma once

#include <optional>

#include "core/Prelude.h"

namespace Corvid {

enum class VehicleStatus { EmptyOff, EmptyOn, AI, Player };
enum class VehicleType { None, Taxi, Cargo };

/// The way that a car follows the nodes: not at all, by `previousNode`, or by `nextNode`.
enum class WayMove { Center = 1, Right, Left };

/// On every car and bike: says who drives it, drives it when that is the AI, and takes its damage.
class AIVehicle : public Component {
public:
    VehicleStatus vehicleStatus = VehicleStatus::Player;
    VehicleType vehicleType = VehicleType::None;
    bool policeAI = false;
    int hashPolVehicle = 1;          ///< 1 police, 2 SWAT, 3 army.
    bool awakeInit = false;          ///< Placed in the scene instead of spawned.
    bool destroyAfterCrash = false;  ///< Destroyed instead of pooled when it explodes.
    float forwardSpeed = 1.0f;
    float steerSpeed = 1.0f;
    float maxSpeed = 25.0f;          ///< Kilometres an hour.
    float nextNodeDistance = 10.0f;  ///< Metres within which a node counts as reached.
    float rayCastLentgh = 1.0f;      ///< Scales every ray.
    float rayCastBackLentgh = 1.0f;  ///< While positive, the rear ray never hits.
    float rayCastAngle = 1.0f;       ///< The spread of the side rays.
    Ref<Object> raycastPoint;        ///< At its front.
    LayerMask layerMask = 0;
    LayerMask policeLayerMask = 0;
    float health = 300.0f;
    float explsRadius = 15.0f;
    Template destrBody;         ///< The burning wreck, whose root has a Body.
    Ref<Object> smokeParticle;  ///< Switched on when it is badly damaged.
    Ref<AudioSource> horn;

    // Where it is going.
    Ref<Object> currentNode, lastNode, nextNode;
    WayMove wayMove = WayMove::Center;
    bool missionMove = false;  ///< Follows `missionPoints` instead of the roads.
    bool agression = false;    ///< Its occupants get out and fight.
    Refs<Object> missionPoints;
    int currentPoint = 0;

    // What the brain asks of a bike or of a car with the game's own model.
    bool AIActive = false;
    float AIAccel = 0.0f;
    float AISteer = 0.0f;
    bool AIBrake = false;

    // What the vehicle reports.
    float vehicleSpeed = 0.0f;
    bool automaticGear = true;
    bool neutralGear = false;
    int currentGear = 0;
    float motorRPM = 0.0f;
    float powerShift = 0.0f;

    float mHealth = 0.0f;
    bool smoke = false;
    bool dead = false;
    bool inWater = false;
    bool react = false;   ///< Has reacted to the player.
    bool stop = false;    ///< Holds its brake.
    bool notPol = false;  ///< A police car that no longer counts towards the quota.

    /// Hands it to the brain, once its nodes are set.
    void Init();
    void CheckWays();

    /// Puts it on a lane at `node`, facing the way that it will go.
    void EnterRoad(Node& node);

    /// `fr` is the side that a kill is credited to.
    void HitVehicle(float damage, StatesManager* shooter, Fraction fr);
    void DestroyVehicle(Fraction fract);

    /// Adds health, and stops the smoke if that is enough.
    void Repair(float amount);
    void CheckWater();

    /// Stops the brain and the engine.
    void Abandon();

    /// The player has taken this police car, so another may come.
    void LeavePoliceQuota();

private:
    struct Feeler {
        float side;   ///< Negative is left.
        float reach;  ///< In units of `rayCastLentgh`.
    };

    void OnCreate() override;
    void OnStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    void SweepRays();
    std::optional<float> Feel(Feeler feeler);
    void StartBlockedManoeuvre(float shortestWait, float longestWait);
    bool RunBlockedManoeuvre();
    void WorkPedals(bool hold);
    void Steer();
    Vec3 NextTarget();
    void AIControl();
    void RefreshLane(const Node& node);
    Ref<Object> RandomWay(Object& junction);

    void MissionControl();
    void FinishRoute();
    void SendOccupantsOut();
    void HurtBystanders(Fraction fract) const;
    void KillOccupants(Fraction fract);
    void LeaveWreck() const;
    void Halt();
    void SetSmoke(bool on);

    Ref<Body> rb;
    Ref<CarPhysics> carCon;  ///< A bike has none.
    bool oneWay = false;
    float widthDistance = 0.0f;     ///< Metres that it keeps to the right of the nodes.
    float maxWidthDistance = 0.0f;  ///< The width that `widthDistance` was drawn for.
    bool waysCur = false;           ///< `currentNode` is a junction.
    bool waysNext = false;          ///< `nextNode` is one.
    bool waysActive = false;        ///< `nextNode` has been chosen.
    float targetAngle = 0.0f;
    float raycastSteer = 0.0f;
    float RightHitDistance = 0.0f;
    float LeftHitDistance = 0.0f;
    bool hitting = false;   ///< One of the rays of the last sweep met something.
    float wR = 0.0f;        ///< Seconds since the last sweep of the rays.
    bool RearGear = false;  ///< In the blocked manoeuvre: wait, brake, reverse.
    float waitingTime = 0.0f;
    float stopTimer = 0.0f;
    float hittingTimer = 0.0f;
    float tss = 3.0f;  ///< Seconds until the occupants of a stopped mission car come out.
    bool onExit = false;
    float calmSpeed = 0.0f;  ///< `maxSpeed` as authored, which fleeing raises.
};

}  // namespace Corvid
