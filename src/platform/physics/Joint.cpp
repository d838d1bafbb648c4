/*
 * Builds the joint's proxy on creation and keeps the joint in the physics world's list while
 * enabled; disabling unlists it before calling the proxy's Drop.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/world/JointProxy.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace Platform {

Joint::Joint(JointSetup setup) : setup_(setup) {}
Joint::~Joint() = default;

void Joint::OnCreate() {
    proxy_ = std::make_unique<JointProxy>(Self(), setup_);
}

void Joint::OnEnable() {
    if (proxy_) PhysicsWorld::Get().joints.Add(*this);
}

void Joint::OnDisable() {
    PhysicsWorld::Get().joints.Remove(*this);
    if (proxy_) proxy_->Drop();
}

}  // namespace Platform
