#pragma once

#include <deque>

#include "platform/navigation/world/AgentProxy.h"

namespace Platform {

/// Plans agents' long paths one after another, a slice each frame.
class PathPlanner {
public:
    void Request(AgentProxy& agent);
    void Cancel(AgentProxy& agent);
    void Work(NavMesh& mesh);

private:
    void BeginNext(NavMesh& mesh);

    std::deque<AgentProxy*> queue_;
    AgentProxy* current_ = nullptr;
    dtQueryFilter filter_;  ///< The search under way points at it.
};

}  // namespace Platform
