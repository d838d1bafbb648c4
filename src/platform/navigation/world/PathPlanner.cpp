/*
 * Shares one sliced search among all agents: requests queue up, and Work spends each frame's
 * budget on the current search and then on the next. awaitsPlan holds while an agent is queued or
 * current, which keeps it from being queued twice. The pointers are not owned, so an agent must be
 * cancelled before it is destroyed.
 */
#include "platform/navigation/world/PathPlanner.h"

namespace Platform {
namespace {

constexpr int kPolygonsPerFrame = 1000;

}  // namespace

void PathPlanner::Request(AgentProxy& agent) {
    if (!std::exchange(agent.awaitsPlan, true)) queue_.push_back(&agent);
}

void PathPlanner::Cancel(AgentProxy& agent) {
    if (!std::exchange(agent.awaitsPlan, false)) return;
    std::erase(queue_, &agent);
    if (current_ == &agent) current_ = nullptr;
}

void PathPlanner::Work(NavMesh& mesh) {
    for (int budget = kPolygonsPerFrame; budget > 0 && (current_ || !queue_.empty());) {
        if (!current_) BeginNext(mesh);
        int searched = 0;
        const dtStatus status = mesh.slicedQuery.updateSlicedFindPath(budget, &searched);
        // A search that ends without visiting a polygon still costs 1, so the loop must end.
        budget -= std::max(searched, 1);
        if (dtStatusInProgress(status)) continue;

        AgentProxy& agent = *current_;
        // Cancel clears awaitsPlan first, so a Request made during Adopt would count.
        Cancel(agent);
        agent.Adopt(mesh, FinishSearch(mesh.slicedQuery));
    }
}

void PathPlanner::BeginNext(NavMesh& mesh) {
    // Those who have run out of their first leg go before those who are still walking it.
    auto next = std::ranges::find_if(queue_, &AgentProxy::IsWaiting);
    if (next == queue_.end()) next = queue_.begin();
    current_ = *next;
    queue_.erase(next);

    const NavPlace from = current_->Place();
    const NavPlace& to = *current_->goal;
    filter_ = FilterFor(current_->owner.areas);
    mesh.slicedQuery.initSlicedFindPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter_);
}

}  // namespace Platform
