/*
 * Drives a car without the player, one physics step at a time. OnStep senses obstacles, runs the
 * manoeuvre for a blocked road, works the pedals and then steers, and each stage reads what the
 * earlier ones left in the fields. The rays set the side pushes and `hitting`, and a close hit
 * sets RearGear, which holds the car until the road has been clear for a while. Output goes to
 * CarPhysics if the car has one, otherwise to AIAccel, AIBrake and AISteer. Init must run on each
 * reuse, as the fields outlive a stay in the pool.
 */
#include "population/traffic/AIVehicle.h"

#include "core/hub/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "population/pools/DestroyGameObject.h"
#include "vehicles/car/CarPhysics.h"
#include "vehicles/entry/CarComponents.h"

namespace Corvid {
namespace {

constexpr float kSweepInterval = 0.1f;  ///< Seconds.
constexpr float kBlockedAhead = 2.5f;   ///< Metres.
constexpr float kBlockedAside = 0.5f;
constexpr float kSidePush = 10.0f;
constexpr float kPushToDegrees = 50.0f;
constexpr float kYieldDistance = 5.0f;       ///< From the player.
constexpr float kBrakeBeforeReverse = 3.0f;  ///< Seconds.
constexpr float kClearBeforeGoing = 1.0f;
constexpr float kPullAwaySpeed = 10.0f;  ///< Kilometres an hour, below which it uses full throttle.
constexpr float kCruiseThrottle = 0.75f;
constexpr float kDegreesAtFullLock = 40.0f;
constexpr float kWidestAngle = 100.0f;

}  // namespace

void AIVehicle::OnCreate() {
    rb = Self().Get<Body>();
    carCon = Self().Get<CarPhysics>();
    // Kept so that Init can undo any change made to maxSpeed during use.
    calmSpeed = maxSpeed;
    mHealth = health;
}

void AIVehicle::Init() {
    vehicleStatus = VehicleStatus::AI;
    AIActive = true;
    // A police car starts out reacting. A traffic car starts calm, which MoveAhead requires before
    // it moves a car instead of pooling it.
    react = policeAI;
    notPol = stop = dead = inWater = RearGear = hitting = false;
    RightHitDistance = LeftHitDistance = wR = waitingTime = stopTimer = hittingTimer = raycastSteer = AISteer = 0.0f;
    maxSpeed = calmSpeed;
    mHealth = health;
    SetSmoke(false);
    CheckWays();

    // It may have gone back to its pool with a door open.
    if (auto* parts = Self().Get<CarComponents>()) {
        for (Door& door : parts->doors) {
            door.door->SetLocalRotation({});
            door.open = false;
        }
    }
    if (!carCon) return;
    carCon->AIInit();
    carCon->SSSInit(false);
}

void AIVehicle::Abandon() {
    AIActive = false;
    // Leaving the AI status stops OnStep from driving, and MoveAhead no longer keeps the car, so
    // it can go back to the pool once far and unseen.
    vehicleStatus = VehicleStatus::EmptyOn;
    if (carCon) carCon->AIStop();
}

void AIVehicle::LeavePoliceQuota() {
    notPol = true;
    // Frees the place for another police car while this one is still in the world. Its later Leave
    // finds nothing left to lower.
    if (auto* despawner = Self().Get<DestroyGameObject>()) despawner->Uncount();
}

void AIVehicle::OnStep() {
    // Comes before the return, so abandoned cars are checked too.
    CheckWater();
    if (!AIActive || vehicleStatus != VehicleStatus::AI || !Self().IsActive()) return;

    // Starts afresh from `stop` on each step, so braking for a ray or for the player ends with its
    // cause.
    AIBrake = stop;
    raycastSteer = SmoothStep(raycastSteer, 0.0f, Time::kStep * 10.0f);
    if (!missionMove) {
        SweepRays();
        // Only an undamaged car gives way to the player, within 5 m of its ray point.
        AIBrake |= mHealth == health && SquaredDistanceToPlayer(raycastPoint->Position()) < Square(kYieldDistance);
    }
    const bool held = RunBlockedManoeuvre();
    WorkPedals(held || AIBrake);
    Steer();
}

/// The order matters: a ray that meets nothing forgets the side pushes of those before it, so only the last steers.
/// The car counts as blocked while any of the four meets something, so that one held up only straight ahead
/// waits, brakes and backs off.
void AIVehicle::SweepRays() {
    if (wR <= kSweepInterval) {
        wR += Time::kStep;
        return;
    }
    bool met = false;
    const auto feel = [&](Feeler feeler) {
        const auto distance = Feel(feeler);
        met |= distance.has_value();
        return distance;
    };
    if (const auto ahead = feel({0.0f, 5.0f})) {
        LeftHitDistance = kSidePush / 2.0f;
        if (*ahead < kBlockedAhead) StartBlockedManoeuvre(5.0f, 10.0f);
    }
    if (const auto left = feel({-3.0f, 3.0f})) {
        // The closer the obstacle, the stronger the push: 2 m away on the left gives 8, and 2 m
        // away on the right gives -8. Steer adds the two, so equal distances cancel out.
        LeftHitDistance = kSidePush - *left;
        if (*left < kBlockedAside) StartBlockedManoeuvre(2.0f, 5.0f);
    }
    // The ray is cast before the speed is tested, so it counts towards `met` even when the car
    // stands still.
    if (feel({0.0f, -rayCastBackLentgh}) && vehicleSpeed > 0.0f) AIBrake = true;
    if (const auto right = feel({3.0f, 3.0f})) {
        RightHitDistance = *right - kSidePush;
        if (*right < kBlockedAside) StartBlockedManoeuvre(2.5f, 5.0f);
    }
    hitting = met;
    // The timer restarts only on a clear sweep. An open road is swept about every tenth of a
    // second, a blocked one on every step.
    if (!hitting) wR = 0.0f;
}

/// The distance to whatever one ray meets.
std::optional<float> AIVehicle::Feel(Feeler feeler) {
    const Object& eye = *raycastPoint;
    const float reach = feeler.reach * rayCastLentgh;
    // A side of 3 starts the ray 1 m to the right of the eye and -3 starts it 1 m to the left,
    // each leaning outwards.
    const auto hit = Physics::Raycast(eye.Position() + eye.Right() * (feeler.side / 3.0f),
                                      eye.Rotation() * Vec3{feeler.side * rayCastAngle, 0.0f, reach}, reach,
                                      policeAI ? policeLayerMask : layerMask);
    if (hit) return hit->distance;
    RightHitDistance = LeftHitDistance = 0.0f;
    return std::nullopt;
}

void AIVehicle::StartBlockedManoeuvre(float shortestWait, float longestWait) {
    // RearGear is set in any case, but a manoeuvre already under way keeps its wait and does not
    // sound the horn again.
    if (std::exchange(RearGear, true) || waitingTime != 0.0f) return;
    waitingTime = Random().Range(shortestWait, longestWait);
    if (horn) horn->Play();
}

/// True while it holds the car.
bool AIVehicle::RunBlockedManoeuvre() {
    // On a mission RearGear is passed on as it is, and no timer here clears it.
    if (!RearGear || missionMove) return RearGear;
    if (waitingTime > 0.0f) {
        // First the wait runs out, then the car brakes for 3 s while something is still met, and
        // then WorkPedals lets it reverse. With a wait of 5 s and a lasting obstacle, it backs off
        // after about 8 s.
        waitingTime = MoveTowards(waitingTime, 0.0f, Time::kStep);
    } else if (hitting) {
        stopTimer = MoveTowards(stopTimer, kBrakeBeforeReverse, Time::kStep);
        hittingTimer = 0.0f;
    }
    if (!hitting) hittingTimer += Time::kStep;
    // stopTimer keeps its value while the clear second builds up, so a reversing car goes on
    // reversing until then.
    if (hittingTimer >= kClearBeforeGoing) {
        stopTimer = hittingTimer = 0.0f;
        RearGear = false;
    }
    return true;
}

void AIVehicle::WorkPedals(bool hold) {
    const bool reverse = hold && (missionMove ? RearGear : stopTimer >= kBrakeBeforeReverse);
    const float speed = carCon ? carCon->speed : vehicleSpeed;
    const bool shifting = carCon && carCon->changingGear;
    const float pedal = hold || shifting ? 0.0f : (speed < kPullAwaySpeed ? 1.0f : kCruiseThrottle);
    // The factor stays at 1 up to 90% of maxSpeed and then falls to 0 at maxSpeed. At 38 of 40 it
    // is 0.5, so a cruising car gets 0.375.
    const float gas = pedal * Clamp01(Lerp(10.0f, 0.0f, speed / maxSpeed));

    if (!carCon) {
        AIAccel = reverse ? -1.0f : gas;
        AIBrake = hold && !reverse;
        return;
    }
    carCon->gasInput = gas;
    // Gas is zero while the car is held, so reversing is asked for as full brakeInput with
    // direction -1.
    carCon->brakeInput = hold ? 1.0f : 0.0f;
    carCon->direction = reverse ? -1 : 1;
}

void AIVehicle::Steer() {
    raycastSteer = SmoothStep(raycastSteer, (RightHitDistance + LeftHitDistance) * kPushToDegrees, Time::kStep * 7.0f);
    // True from the first step of braking, before the car moves backwards.
    const bool backing = stopTimer != 0.0f;
    // Uses the angle from the step before, as the new one is worked out below. An angle of 20
    // degrees gives half lock, and anything over 40 is cut to full lock in steerInput.
    const float lock = targetAngle / (backing ? -kDegreesAtFullLock : kDegreesAtFullLock);
    AISteer = SmoothStep(AISteer, lock, steerSpeed / (policeAI && !backing ? 2.0f : 3.0f));

    const Vec3 local = Self().ToLocal(NextTarget());
    targetAngle = Clamp(YawOf(local + kRight * widthDistance) + raycastSteer, -kWidestAngle, kWidestAngle);
    if (carCon) carCon->steerInput = Clamp(AISteer, -1.0f, 1.0f) * static_cast<float>(carCon->direction);
}

Vec3 AIVehicle::NextTarget() {
    // A police car heads straight for the player and does not follow nodes.
    if (policeAI) return GameManager::instance->player->Position();
    missionMove ? MissionControl() : AIControl();
    // Without a node the car aims at its own position, which leaves widthDistance and the side
    // pushes to set the angle.
    return nextNode ? nextNode->Position() : Self().Position();
}

}  // namespace Corvid
