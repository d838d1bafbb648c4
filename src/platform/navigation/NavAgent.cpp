/*
 * Hands path work to the agent's own AgentProxy and turns the heading kept there into a velocity.
 * Enabling enters the agent in NavWorld's list; disabling takes it out and drops its path.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/world/NavWorld.h"

namespace Platform {

NavAgent::NavAgent() : proxy_(std::make_unique<AgentProxy>(*this)) {}
NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vec3 point) {
    NavMesh* mesh = NavWorld::Get().Mesh();
    return mesh && IsLive() && proxy_->SetGoal(*mesh, point);
}

bool NavAgent::IsPathPending() const {
    return proxy_->IsWaiting();
}

Vec3 NavAgent::DesiredVelocity() const {
    if (isStopped) return kZero;
    if (proxy_->dodgeTime > 0.0f) return proxy_->dodge * speed;
    // Up crossed with the heading points right: heading along +z with a swerve of 1 gives equal x
    // and z, still at `speed`. A zero heading stays zero.
    return (proxy_->heading + Cross(kUp, proxy_->heading) * proxy_->swerve).Normalized() * speed;
}

bool NavAgent::Warp(Vec3 point) {
    const NavMesh* mesh = NavWorld::Get().Mesh();
    const auto place = mesh ? mesh->Nearest(point, AgentProxy::kReach, areas) : std::nullopt;
    Self().SetPosition(place ? place->point + kUp * baseOffset : point);
    proxy_->Forget();
    return place.has_value();
}

void NavAgent::OnEnable() {
    NavWorld::Get().agents.Add(*this);
}

void NavAgent::OnDisable() {
    NavWorld::Get().agents.Remove(*this);
    proxy_->Forget();
}

}  // namespace Platform
