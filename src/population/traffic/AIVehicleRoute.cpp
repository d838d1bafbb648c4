/*
 * Decides which point a vehicle heads for next, on the open roads or on a scripted route. On the
 * roads, EnterRoad places it and picks a direction, CheckWays works out the junction flags from
 * the nodes, and AIControl then moves `currentNode` and `nextNode` along, asking RandomWay for an
 * exit at each junction. On a route, MissionControl steps through `missionPoints` until
 * FinishRoute renews, hands over or halts. An empty `nextNode` there means that the drive is over.
 */
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "missions/arena/ArenaProps.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/shooting/WaveTargets.h"
#include "platform/physics/Body.h"
#include "population/people/AIManager.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "population/traffic/WaysControl.h"
#include "vehicles/car/CarPhysics.h"

namespace Corvid {
namespace {

// Kilometres an hour, on a scripted route.
constexpr float kRouteSpeed = 100.0f;
constexpr float kRouteSpeedNearPoint = 70.0f;
constexpr float kNearPointFactor = 5.0f;  ///< Of the squared reach of a point.

bool IsJunction(const Ref<Object>& place) {
    return place && place->Get<WaysControl>();
}

}  // namespace

void AIVehicle::EnterRoad(Node& node) {
    // The chosen neighbour must exist, since the heading is taken from it. A one-way road is
    // always followed by `nextNode`, a two-way road either way with equal chance.
    oneWay = node.mode != Node::kTwoWay;
    wayMove = oneWay || Random().Chance(0.5f) ? WayMove::Left : WayMove::Right;
    currentNode = lastNode = node.Self();
    nextNode = wayMove == WayMove::Left ? node.nextNode : node.previousNode;

    const Vec3 place = node.Self().Position();
    const Quat heading = Quat::Look(nextNode->Position() - place);
    // With a width of 5, a one-way road gives an offset from -2.5 to 2.5 metres. A two-way road
    // gives 5 to the right of the heading, so opposite directions get opposite sides.
    const float offset = oneWay ? Random().Range(-0.5f, 0.5f) * node.widthDistance : node.widthDistance;
    Self().Place(place + heading * kRight * offset, heading);
    rb->SetVelocity(heading * kForward * rb->Velocity().Length());
    rb->SetAngularVelocity(kZero);
}

void AIVehicle::CheckWays() {
    waysCur = IsJunction(currentNode);
    waysNext = IsJunction(nextNode);
    waysActive = false;
    // The junction test comes first because a junction need not have a Node. This only turns
    // `oneWay` on; a two-way node leaves it as it was.
    if (currentNode && !waysCur && currentNode->Need<Node>().mode == Node::kOneWay) oneWay = true;
}

void AIVehicle::AIControl() {
    const float reach = nextNodeDistance + (waysNext ? 1.0f : 0.0f);
    // With WayMove::Center `nextNode` stays on the node just reached, and the comparison with
    // `currentNode` keeps it from being reached again.
    if (nextNode && nextNode != currentNode &&
        DistanceSquared(raycastPoint->Position(), nextNode->Position()) < Square(reach)) {
        // Remembers the end node that leads into the junction, so that RandomWay can leave it out.
        if (waysNext) lastNode = currentNode;
        currentNode = nextNode;
        waysCur = waysNext;
        waysActive = false;
    }
    // The next node is chosen once for each arrival; `waysActive` holds the choice until the car
    // gets there.
    if (!currentNode || waysActive) return;

    if (waysCur) {
        nextNode = RandomWay(*currentNode);
    } else {
        const Node& node = currentNode->Need<Node>();
        RefreshLane(node);
        if (wayMove != WayMove::Center) {
            lastNode = currentNode;
            nextNode = wayMove == WayMove::Right ? node.previousNode : node.nextNode;
        }
    }
    waysNext = IsJunction(nextNode);
    waysActive = true;
}

void AIVehicle::RefreshLane(const Node& node) {
    const float width = node.widthDistance;
    if (!oneWay) {
        // Redrawn only when the width changes, so the car keeps its line from node to node instead
        // of swerving at each one.
        widthDistance = width;
    } else if (std::exchange(maxWidthDistance, width) != width) {
        widthDistance = Random().Range(-width, width);
    }
}

/// Any exit but the one that it came by, unless that is the only one.
Ref<Object> AIVehicle::RandomWay(Object& junction) {
    auto& control = junction.Need<WaysControl>();
    std::vector<int> exits;
    for (int way = 0; way < std::min(control.ways, WaysControl::kMostWays); ++way) {
        if (control.Way(way) != lastNode) exits.push_back(way);
    }
    const int way = exits.empty() ? 0 : Random().Pick(exits);
    const Ref<Object> exit = control.Way(way);

    oneWay = control.Mode(way) == 0;
    wayMove = exit->name == "1" || oneWay ? WayMove::Left : WayMove::Right;
    maxWidthDistance = -1.0f;  // No road has this width, so the next one-way node draws a fresh offset.
    // The width still comes from the road that it leaves, until the first node of the new one. If
    // `lastNode` has no Node, the old offset stays.
    if (const auto* node = lastNode ? lastNode->Get<Node>() : nullptr) RefreshLane(*node);
    return exit;
}

void AIVehicle::MissionControl() {
    if (!nextNode) {
        // Counts a fixed step per call, so it must run once a step. `onExit` lets the occupants
        // out a single time.
        tss -= Time::kStep;
        if (tss <= 0.0f && !std::exchange(onExit, true)) SendOccupantsOut();
        return;
    }
    const float distance = DistanceSquared(raycastPoint->Position(), nextNode->Position());
    // With a reach of 10 metres the limit is 5 * 100 = 500 square metres, so it slows to 70 within
    // about 22 metres and takes the next point within 10.
    maxSpeed = distance < kNearPointFactor * Square(nextNodeDistance) ? kRouteSpeedNearPoint : kRouteSpeed;
    if (distance >= Square(nextNodeDistance)) return;

    if (currentPoint + 1 < std::ssize(missionPoints)) {
        nextNode = missionPoints[++currentPoint];
    } else {
        FinishRoute();
    }
}

void AIVehicle::FinishRoute() {
    if (Self().Get<ArenaCar>()) {
        missionPoints = RepeatMissionManager::inst->GetArenaPoints();
        currentPoint = 0;
        // The new list must not be empty.
        nextNode = missionPoints.front();
    } else if (auto* convoy = Self().Get<CarRPGMove>()) {
        convoy->OnPoint();
    } else {
        Halt();
    }
}

void AIVehicle::Halt() {
    stop = true;
    nextNode = nullptr;
    if (carCon) carCon->SetEngine(false);
}

void AIVehicle::SendOccupantsOut() {
    Unmark(Self());
    for (Object* occupant : OccupantsOf(Self())) {
        auto* gunman = occupant->Get<AIManager>();
        if (!gunman) continue;
        gunman->shortDistance = gunman->outShooting = true;
        gunman->target = PlayerStates();
        Minimap::Inst()->AddObject(*occupant, MinimapIconKind::Enemy);
    }
}

}  // namespace Corvid
