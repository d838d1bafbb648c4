/*
 * Guards a Bullet rigid body: values are checked here, settings are kept in setup_, and the proxy
 * is told what has to be worked out again. Mass, gravity and freezing all lead to ApplyMass, while
 * changes of place, parts or centre are only noted for later. Forces, impulses and velocities pass
 * through Accepts, which also wakes the body.
 */
#include "platform/physics/Body.h"

#include "platform/base/Log.h"
#include "platform/physics/world/BodyProxy.h"

namespace Platform {
namespace {

constexpr float kLeastMass = 1e-4f;  ///< Kilograms.

bool CheckFinite(Vec3 value, std::string_view what) {
    if (!value.IsFinite()) Log::Error("A body refused a {} that is not finite", what);
    return value.IsFinite();
}

bool CheckAmount(float value, std::string_view what, float least = 0.0f) {
    const bool valid = std::isfinite(value) && value >= least;
    if (!valid) Log::Error("A body refused a {} of {}", what, value);
    return valid;
}

btVector3 ArmTo(const btRigidBody& rigid, Vec3 worldPoint) {
    // Bullet wants the arm from the centre of mass, along world axes, and not a point in the
    // world.
    return ToBullet(worldPoint) - rigid.getCenterOfMassPosition();
}

}  // namespace

Body::Body(BodySetup setup) : setup_(setup), proxy_(std::make_unique<BodyProxy>(*this)) {}
// Defined here because the unique_ptr needs the whole BodyProxy to delete it.
Body::~Body() = default;

void Body::SetMass(float mass) {
    if (!CheckAmount(mass, "mass", kLeastMass)) return;
    setup_.mass = mass;
    proxy_->ApplyMass();
}

void Body::SetDrag(float drag) {
    if (CheckAmount(drag, "drag")) setup_.drag = drag;
}

void Body::SetAngularDrag(float drag) {
    if (CheckAmount(drag, "spin drag")) setup_.angularDrag = drag;
}

void Body::SetUseGravity(bool use) {
    if (std::exchange(setup_.useGravity, use) != use) proxy_->ApplyMass();
}

void Body::SetKinematic(bool kinematic) {
    // setup_ already holds the new value when the proxy is called below.
    if (std::exchange(setup_.kinematic, kinematic) == kinematic) return;
    proxy_->Halt();
    proxy_->ApplyMass();
    proxy_->NoteChanged(BodyProxy::Change::Parts);
}

void Body::SetFreeze(Freeze freeze) {
    if (std::exchange(setup_.freeze, freeze) != freeze) proxy_->ApplyMass();
}

Vec3 Body::CentreOfMass() const {
    if (proxy_->authoredCentre) return *proxy_->authoredCentre;
    proxy_->Synced();
    // The scale is divided out because WorldCentreOfMass applies it again through ToWorld: 2 m up
    // under a scale of 2 is returned as 1.
    return Scale(proxy_->Centre(), Self().WorldPose().InverseScale());
}

void Body::SetCentreOfMass(Vec3 local) {
    // An unset centre equals no value, so the first call counts even if it names the middle that
    // was in use.
    if (!CheckFinite(local, "centre of mass") || proxy_->authoredCentre == local) return;
    proxy_->authoredCentre = local;
    proxy_->NoteChanged(BodyProxy::Change::Layout);
}

Vec3 Body::Velocity() const {
    return FromBullet(proxy_->rigid.getLinearVelocity());
}

Vec3 Body::AngularVelocity() const {
    return FromBullet(proxy_->rigid.getAngularVelocity());
}

Vec3 Body::VelocityAt(Vec3 worldPoint) const {
    return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCentreOfMass());
}

void Body::SetVelocity(Vec3 velocity) {
    // Accepts gets the difference, since it refuses zero. A moving body can thus be stopped, while
    // setting the velocity it already has does not wake it.
    if (Accepts(velocity - Velocity(), "velocity")) proxy_->rigid.setLinearVelocity(ToBullet(velocity));
}

void Body::SetAngularVelocity(Vec3 velocity) {
    if (Accepts(velocity - AngularVelocity(), "spin")) proxy_->rigid.setAngularVelocity(ToBullet(velocity));
}

void Body::AddForce(Vec3 force) {
    if (Accepts(force, "force")) proxy_->rigid.applyCentralForce(ToBullet(force));
}

void Body::AddForceAt(Vec3 force, Vec3 worldPoint) {
    if (!CheckFinite(worldPoint, "point") || !Accepts(force, "force")) return;
    // Until the body is live the point is ignored: the force goes through the centre and gives no
    // spin.
    if (!IsLive()) return AddForce(force);
    // Synced comes before ArmTo, so that the arm is taken from an up-to-date centre.
    btRigidBody& rigid = proxy_->Synced();
    rigid.applyForce(ToBullet(force), ArmTo(rigid, worldPoint));
}

void Body::AddTorque(Vec3 torque) {
    if (Accepts(torque, "torque")) proxy_->rigid.applyTorque(ToBullet(torque));
}

void Body::AddImpulse(Vec3 impulse) {
    if (Accepts(impulse, "push")) proxy_->rigid.applyCentralImpulse(ToBullet(impulse));
}

void Body::AddImpulseAt(Vec3 impulse, Vec3 worldPoint) {
    if (!CheckFinite(worldPoint, "point") || !Accepts(impulse, "push")) return;
    if (!IsLive()) return AddImpulse(impulse);
    btRigidBody& rigid = proxy_->Synced();
    rigid.applyImpulse(ToBullet(impulse), ArmTo(rigid, worldPoint));
}

bool Body::Accepts(Vec3 value, std::string_view what) const {
    // The finite check stands first, so a bad value is logged even for a kinematic body. Bullet
    // does not move a sleeping body, hence the wake-up for whatever passes.
    if (!CheckFinite(value, what) || setup_.kinematic || value.LengthSquared() == 0.0f) return false;
    proxy_->rigid.activate();
    return true;
}

void Body::OnEnable() {
    WatchTransform();
    proxy_->Enter();
}

void Body::OnDisable() {
    proxy_->Leave();
}

void Body::OnTransformChanged() {
    proxy_->NoteChanged(BodyProxy::Change::Pose);
}

}  // namespace Platform
