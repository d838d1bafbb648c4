/*
 * Runs a person's frame and works out where he looks and walks. OnFrame refreshes the distance and
 * direction to the target, then passes him to ActInVehicle or Act. Act settles combat and
 * obstacles, ticks StatesManager with that input, and only then sets the aim and a new direction,
 * which the next tick uses. The agent supplies a wished velocity but StatesManager does the
 * moving.
 */
#include "core/character/StatesManager.h"
#include "core/hub/Layer.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "population/people/AIManager.h"

namespace Corvid {
namespace {

constexpr float kGazeDistance = 30.0f;
constexpr float kOfficerSight = 20.0f;
constexpr float kPartnerLeash = 3.0f;  ///< Metres that the partner lets the player get ahead.
constexpr float kPartnerLeashInFight = 10.0f;
constexpr float kArrivedSpeed = 0.3f;
constexpr float kProbeHeight = 1.0f / 3.0f;
constexpr float kProbeLength = 1.0f;
constexpr LayerMask kObstacles = MaskOf(Layer::kScenery, Layer::kWheels, Layer::kPeople, Layer::kVehicles);

}  // namespace

void AIManager::OnFrame() {
    // The fire rule runs on real time, so a paused person must not act at all.
    if (!init || states->states.isDead || Time::Delta() == 0.0f) return;
    // Without a target dir and mag keep their last values, so code that uses them for aiming has
    // to check target itself.
    if (target) {
        const Vec3 offset = target->Self().Position() - Self().Position();
        mag = offset.LengthSquared();
        dir = offset.Normalized();
    }
    if (collTimer > 0.0f) collTimer -= Time::Delta();

    if (aiState == AIStates::inCar || (aiState == AIStates::taxi && onTaxi)) {
        ActInVehicle();
    } else if (aiState == AIStates::walk && (!navAgent->IsLive() || navAgent->IsPathPending())) {
        // While his path is still being worked out he stands, and StatesManager is not ticked.
        states->inp.moveDirection = kZero;
    } else if (aiState != AIStates::onFire) {
        Act();
    }
}

void AIManager::Act() {
    using enum AIStates;
    const AIStates state = aiState;
    if (state == walk) MuckAbout();
    if (state == shoot || state == follow) Shooting();
    // This has to come before the tick. In a fight UpdateDirection overwrites the sidestep
    // afterwards; in run and walkAway it does not, so the turn stays in his heading.
    if (state == run || state == walkAway || state == fight || state == shoot) CheckBlock();
    if (state == fight) Punching();

    states->AITick(Time::Delta());
    AimPosition();

    const bool steers = state == walk || state == fight || state == shoot || state == follow;
    // A partner in stay is left out, or he would follow the player before being hired.
    if (steers || (state == stay && !IsFriend())) UpdateDirection();
    // Uses the obst that Shooting set earlier in this same frame, so the order matters.
    if (state == shoot && policeAI) vision = mag < Square(kOfficerSight) && !obst;
}

void AIManager::ActInVehicle() {
    AimPosition();
    if (aiState == AIStates::taxi) {
        StepTaxi();
        return;
    }
    if (!m_AIVehicle) {
        FastOut();
        return;
    }
    WatchFromSeat();
    // Tested again because he may have died during WatchFromSeat.
    if (states->states.isDead) return;
    if (gettingOnCar) {
        StepCar();
    } else if (gettingOnBike) {
        StepBike();
    }
}

void AIManager::AimPosition() {
    auto& inp = states->inp;
    if (!target) {
        inp.aimPosition = Self().Position() + Self().Forward() * kGazeDistance;
        return;
    }
    inp.aimPosition = target->Self().Position() + kUp;
    inp.rotateDirection = target->Self().Position() - Self().Position();
}

void AIManager::UpdateDirection() {
    if (IsFriend()) {
        FollowPlayer();
    } else if (navAgent->IsEnabled()) {
        states->inp.moveDirection = navAgent->DesiredVelocity();
    } else if (target) {
        // On foot without the agent he heads straight for the target, and stands still while
        // aiming.
        states->inp.moveDirection = states->states.isAiming ? kZero : dir;
    }
}

void AIManager::FollowPlayer() {
    const Vec3 player = pl->Self().Position();
    // Giving up the target also shortens the leash. At 11 metres in a fight he drops it, and then,
    // unless he gets another, keeps coming until he is within 3.
    const bool behind =
        DistanceSquared(player, Self().Position()) > Square(target ? kPartnerLeashInFight : kPartnerLeash);
    navAgent->isStopped = !behind;
    if (behind) {
        navAgent->SetDestination(player);
        target = nullptr;
    }
    states->inp.moveDirection = behind ? navAgent->DesiredVelocity() : kZero;
    states->inp.moveAmount = behind ? 1.0f : 0.0f;
}

void AIManager::CheckBlock() {
    const Object& self = Self();
    const auto blocked = [&](float side) {
        const Vec3 direction = self.Forward() + self.Right() * side;
        return Physics::Raycast(self.Position() + kUp * kProbeHeight, direction, kProbeLength, kObstacles).has_value();
    };
    const bool left = blocked(-1.0f);
    const bool right = blocked(1.0f);
    // Negative is left, positive right. With the way ahead clear he leans away from a side that is
    // blocked, and two blocked sides cancel out. With it blocked he goes left if that is free,
    // else right, and twice as hard to the right if all three probes hit.
    const int aside = !blocked(0.0f) ? int{left} - int{right} : (!left ? -1 : (right ? 2 : 1));
    states->inp.moveDirection += self.Right() * static_cast<float>(aside);
}

void AIManager::MuckAbout() {
    navAgent->isStopped = false;
    // A wished speed near zero means that he has arrived or has no path, and either way he needs a
    // new goal.
    if (navAgent->DesiredVelocity().Length() < kArrivedSpeed) navAgent->SetDestination(GetRandomTargetPoint());
}

Vec3 AIManager::GetRandomTargetPoint() {
    const Bounds city = Navigation::MeshBounds();
    // With no mesh there is nowhere to draw from, so he gets his own position.
    if (city.IsEmpty()) return Self().Position();
    // Drawn from the whole box, so it may miss the mesh. Sample then searches within a hundredth
    // of the box's diagonal, 5 metres for one of 500.
    const Vec3 point{Random().Range(city.min.x, city.max.x), Random().Range(city.min.y, city.max.y),
                     Random().Range(city.min.z, city.max.z)};
    // An agent refuses a point off the mesh, and the next frame draws again.
    return Navigation::Sample(point, city.Size().Length() / 100.0f, kWalkArea).value_or(point);
}

}  // namespace Corvid
