/*
 * Queued changes are brought up to date, the bodies are stepped, and the results go back to the
 * objects and then to the hooks. Simulate gathers collisions without calling into the game;
 * ReportContacts sends them afterwards, once triggers have been gathered too.
 */
#include "platform/physics/world/PhysicsWorld.h"

#include "platform/physics/world/JointProxy.h"

namespace Platform {
namespace {

int DepthOf(const BodyProxy* body) {
    int depth = 0;
    for (const Object* above = body->owner.Self().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

void PhysicsWorld::Sync() {
    if (staleColliders_.empty() && staleBodies_.empty()) return;
    // Colliders first: they tell their bodies what has changed.
    for (const Ref<Collider>& collider : staleColliders_) {
        if (collider) ColliderProxy::Of(*collider).Refresh();
    }
    staleColliders_.clear();
    for (const Ref<Body>& body : staleBodies_) {
        if (body) BodyProxy::Of(*body).Refresh();
    }
    staleBodies_.clear();
    index.Balance();
}

void PhysicsWorld::Simulate() {
    Sync();
    // Joints come after Sync, because they read whether their bodies are in the world and where
    // their centres are.
    for (const Joint* joint : joints.Items()) joint->proxy_->Refresh();
    simulated_.clear();
    for (const Body* body : bodies.Items()) {
        BodyProxy& proxy = BodyProxy::Of(*body);
        if (!proxy.IsSimulated()) continue;
        simulated_.push_back(&proxy);
        proxy.BeforeStep();
    }
    wheels.Step();
    dynamics.Step();
    collisions_.Gather();
    WritePoses();
}

// The list is refilled in each step, so its order is checked each time. A root has depth 0 and its
// grandchild 2; equal depths keep their order.
void PhysicsWorld::WritePoses() {
    // Parents first, since moving one carries the objects below it along.
    if (!std::ranges::is_sorted(simulated_, {}, DepthOf)) std::ranges::stable_sort(simulated_, {}, DepthOf);
    for (BodyProxy* body : simulated_) body->WritePose();
}

void PhysicsWorld::ReportContacts() {
    Sync();
    triggers.Gather();
    triggers.Report();
    collisions_.Report();
}

// Only the constraints go. The joints stay listed, and their next Refresh makes new ones if both
// bodies are in the world.
void PhysicsWorld::DropJointsOf(const BodyProxy& body) {
    for (const Joint* joint : joints.Items()) {
        if (joint->proxy_->Holds(body)) joint->proxy_->Drop();
    }
}

}  // namespace Platform
