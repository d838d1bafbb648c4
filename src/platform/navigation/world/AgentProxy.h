#pragma once

#include <DetourPathCorridor.h>

#include <optional>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/world/NavMesh.h"

namespace Platform {

/// An agent's place on the mesh and its way from there. It sets out at once on a short first leg, and the planner
/// brings the whole path later.
class AgentProxy {
public:
    /// How far from the mesh an agent or its destination may be and still count.
    static constexpr Vec3 kReach{10.0f, 4.0f, 10.0f};

    explicit AgentProxy(NavAgent& agent);
    static AgentProxy& Of(const NavAgent& agent) { return *agent.proxy_; }

    void Forget();
    bool SetGoal(NavMesh& mesh, Vec3 point);

    /// Catches up with its object, and puts that back when it has just stepped off the mesh.
    void Follow(NavMesh& mesh);

    /// Works out `heading` from the path alone.
    void Steer(NavMesh& mesh);

    /// Takes a planned path, which starts where the agent was a few frames ago.
    void Adopt(NavMesh& mesh, const PolygonPath& path);

    NavPlace Place() const;
    bool IsWaiting() const { return awaitsPlan && heading == kZero; }

    NavAgent& owner;
    std::optional<NavPlace> goal;
    bool awaitsPlan = false;
    Vec3 heading;             ///< Level and of unit length, or zero with nowhere to go.
    float clearAhead = 0.0f;  ///< Metres to the end of its way, when that is the next corner.
    float swerve = 0.0f;      ///< Sideways for each metre ahead, to the right, round other agents.
    Vec3 dodge;               ///< The way out of an obstacle's lane, which it takes instead for `dodgeTime` seconds.
    float dodgeTime = 0.0f;

private:
    void Locate(NavMesh& mesh);
    void SetOut(NavMesh& mesh);
    bool MoveGoal(NavMesh& mesh, const NavPlace& place);
    void SetPath(NavMesh& mesh, const PolygonPath& path);

    dtPathCorridor corridor_;
    bool onMesh_ = false;
};

}  // namespace Platform
