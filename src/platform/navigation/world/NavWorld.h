#pragma once

#include <vector>

#include "platform/base/Current.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/world/PathPlanner.h"
#include "platform/scene/LiveList.h"

namespace Platform {

/// The engine's navigation: the scene's mesh and the agents on it.
class NavWorld : public Current<NavWorld> {
public:
    /// Null without a live NavSurface.
    NavMesh* Mesh() const { return mesh_; }
    void SetMesh(NavMesh* mesh);

    /// Once a frame.
    void Plan();

    /// In each step, after the bodies have moved.
    void Step();

    LiveList<NavAgent> agents;
    LiveList<NavObstacle> obstacles;
    PathPlanner planner;

private:
    struct Neighbour {
        Vec3 position;
        AgentProxy* agent;
    };

    void SteerRoundEachOther();
    void ClearLaneOf(NavObstacle& obstacle);
    static void GiveWay(const Neighbour& self, const Neighbour& other);

    NavMesh* mesh_ = nullptr;
    std::vector<Neighbour> crowd_;
};

}  // namespace Platform
