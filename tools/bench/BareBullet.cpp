/*
 * Builds the street scene directly in a Bullet world and steps it, as the yardstick for the
 * engine. Places, sizes and pushes come from PhysicsStreet, so that both sides simulate the same
 * thing.
 */
#include "bench/BareBullet.h"

#include <algorithm>

#include "bench/PhysicsStreet.h"
#include "platform/time/Time.h"

namespace Bench {
namespace {

using namespace PhysicsStreet;

btVector3 ToBullet(Platform::Vec3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

BareBullet::BareBullet()
    : ground_(ToBullet(kGroundSize * 0.5f)), post_(ToBullet(kPostSize * 0.5f)), mover_(ToBullet(kMoverSize * 0.5f)) {
    // Bullet otherwise recomputes the bounds of sleeping and static bodies too at each step.
    world_.setForceUpdateAllAabbs(false);
    AddBox(ground_, ToBullet(StaticAt(0)), 0.0f);
    for (int n = 1; n < kStatics; ++n) AddBox(post_, ToBullet(StaticAt(n)), 0.0f);
    for (int n = 0; n < kMovers; ++n) {
        AddBox(mover_, ToBullet(MoverAt(n)), kMoverMass);
        movers_.push_back(bodies_.back().get());
    }
}

BareBullet::~BareBullet() {
    // bodies_ is destroyed before world_, whose destructor would otherwise reach for freed bodies.
    for (const auto& body : bodies_) world_.removeRigidBody(body.get());
}

void BareBullet::AddBox(btCollisionShape& shape, btVector3 centre, float mass) {
    btVector3 inertia(0, 0, 0);
    // Mass 0 makes a body static in Bullet, and its inertia stays zero.
    if (mass > 0.0f) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform.setOrigin(centre);
    bodies_.push_back(std::make_unique<btRigidBody>(info));
    world_.addRigidBody(bodies_.back().get());
}

void BareBullet::Step() {
    for (int n = 0; n < kMovers; ++n) movers_[n]->applyCentralForce(ToBullet(Push(n, steps_)));
    // With 0 substeps Bullet takes one step of exactly this length and does not interpolate.
    world_.stepSimulation(Platform::Time::kStep, 0);
    ++steps_;
}

int BareBullet::Moving(float speed) const {
    return static_cast<int>(std::ranges::count_if(
        movers_, [speed](const btRigidBody* body) { return body->getLinearVelocity().length2() > speed * speed; }));
}

}  // namespace Bench
