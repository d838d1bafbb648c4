#pragma once

#include <memory>

#include "platform/navigation/Navigation.h"
#include "platform/scene/Component.h"

namespace Platform {

class AgentProxy;

/// Steers for a body that something else moves. While live it follows its object, keeps that on the mesh, steers round
/// other agents and offers the velocity that it would like. It never turns the object.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    AreaMask areas = kWalkArea;
    float speed = 3.5f;  ///< Metres a second.
    float radius = 0.35f;
    float stoppingDistance = 0.3f;
    float baseOffset = 0.0f;  ///< Metres that Warp puts the object above the mesh.
    bool isStopped = false;   ///< Keeps its path but wants no velocity.

    /// Asks for a path, which takes some frames. Refuses, and gives false for, a point that is not finite or off the
    /// mesh. Calling it every frame for a goal that moves is cheap.
    bool SetDestination(Vec3 point);

    /// True while it has no path to follow because one is being planned.
    bool IsPathPending() const;

    /// Zero without a path, and at its end.
    Vec3 DesiredVelocity() const;

    /// Puts the object on the nearest point of the mesh, or at `point` itself when there is none near, and drops the
    /// path. Also works while disabled.
    bool Warp(Vec3 point);

private:
    friend class AgentProxy;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<AgentProxy> proxy_;
};

}  // namespace Platform
