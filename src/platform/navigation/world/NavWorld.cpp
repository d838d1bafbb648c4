/*
 * Steers a crowd over the mesh at two paces: Plan gives the long searches their slice of a frame,
 * and Step renews every agent's steering. Step first lets each agent follow its path, clears its
 * swerve and gathers it into crowd_. The pairwise pass then adds to those swerves, and obstacles
 * come last, telling agents in their lanes to dodge. Without a mesh neither does anything.
 */
#include "platform/navigation/world/NavWorld.h"

#include "platform/time/Time.h"

namespace Platform {
namespace {

// All in metres.
constexpr float kLookAhead = 3.0f;
constexpr float kElbowRoom = 0.25f;
constexpr float kKeepRight = 0.05f;  ///< Two who meet this squarely both step to their right.

constexpr float kSwerveGain = 2.0f;

constexpr float kLaneMargin = 1.1f;
constexpr float kLaneHeadroom = 3.0f;
constexpr float kMomentum = 0.5f;  ///< One who is this near the middle of a lane carries on across it.

constexpr float kHarmlessSpeed = 3.0f;  ///< Metres a second.
constexpr float kTeleportSpeed = 80.0f;
constexpr float kWarningTime = 2.5f;  ///< Seconds.
constexpr float kDodgeTime = 0.7f;

}  // namespace

void NavWorld::SetMesh(NavMesh* mesh) {
    mesh_ = mesh;
    // A polygon reference means something only in the mesh that gave it, so no agent may carry a
    // path over to another mesh.
    for (const NavAgent* agent : agents.Items()) AgentProxy::Of(*agent).Forget();
}

void NavWorld::Plan() {
    if (mesh_) planner.Work(*mesh_);
}

void NavWorld::Step() {
    if (!mesh_) return;
    crowd_.clear();
    for (const NavAgent* agent : agents.Items()) {
        AgentProxy& proxy = AgentProxy::Of(*agent);
        proxy.Follow(*mesh_);
        proxy.Steer(*mesh_);
        proxy.swerve = 0.0f;
        proxy.dodgeTime = std::max(proxy.dodgeTime - Time::kStep, 0.0f);
        crowd_.push_back({agent->Self().Position(), &proxy});
    }
    SteerRoundEachOther();
    for (NavObstacle* obstacle : obstacles.Items()) ClearLaneOf(*obstacle);
}

void NavWorld::ClearLaneOf(NavObstacle& obstacle) {
    const Vec3 position = obstacle.Self().Position();
    // The exchange comes before the early return, so the next call measures from here even when
    // this speed is ignored.
    const Vec3 velocity = (position - std::exchange(obstacle.lastPosition_, position)).Flat() / Time::kStep;
    const float speed = velocity.Length();
    if (speed < kHarmlessSpeed || speed > kTeleportSpeed) return;

    const Vec3 forward = velocity / speed;
    const Vec3 right = Cross(kUp, forward);
    const Vec2 half = obstacle.size * 0.5f;
    for (const auto& [place, agent] : crowd_) {
        const Vec3 offset = place - position;
        const float ahead = Dot(offset, forward), aside = Dot(offset, right);
        const bool inLane = ahead > -half.y && ahead < half.y + speed * kWarningTime &&
                            std::abs(aside) < half.x + kLaneMargin && std::abs(offset.y) < kLaneHeadroom;
        if (!inLane || agent->heading == kZero) continue;
        // With a heading of length 1 squarely to the left, an agent 0.2 m right of the middle gets
        // 0.2 - 0.5 = -0.3 and crosses over; at 0.8 m it gets 0.3 and turns back.
        agent->dodge = right * Sign(aside + kMomentum * Dot(agent->heading, right));
        agent->dodgeTime = kDodgeTime;
    }
}

// Detour's avoidance answers with a slower velocity, but our bodies take only the direction and set their own pace.
void NavWorld::SteerRoundEachOther() {
    // Sorting by x lets the inner loop stop at the first agent 3 m further along. The id settles
    // equal x, so swerves add up in an order that does not hang on the list's.
    std::ranges::sort(crowd_, {}, [](const Neighbour& n) { return std::pair(n.position.x, n.agent->owner.Id()); });
    for (auto a = crowd_.begin(); a != crowd_.end(); ++a) {
        for (auto b = a + 1; b != crowd_.end() && b->position.x - a->position.x < kLookAhead; ++b) {
            if (DistanceSquared(a->position, b->position) > Square(kLookAhead)) continue;
            GiveWay(*a, *b);
            GiveWay(*b, *a);
        }
    }
}

void NavWorld::GiveWay(const Neighbour& self, const Neighbour& other) {
    AgentProxy& agent = *self.agent;
    const Vec3 offset = other.position - self.position;
    const float ahead = Dot(offset, agent.heading);
    if (ahead <= 0.0f || ahead > agent.clearAhead) return;

    const float toRight = Dot(offset, Cross(kUp, agent.heading));
    const float room = agent.owner.radius + other.agent->owner.radius + kElbowRoom;
    // Two radii of 0.3 m make room 0.85 m. Someone 1.5 m ahead and 0.17 m to the right gives 0.8 x
    // 0.5 = 0.4, so the swerve changes by -0.8.
    const float urgency = Clamp01(1.0f - std::abs(toRight) / room) * (1.0f - ahead / kLookAhead);
    agent.swerve += kSwerveGain * (toRight > kKeepRight ? -urgency : urgency);
}

}  // namespace Platform
