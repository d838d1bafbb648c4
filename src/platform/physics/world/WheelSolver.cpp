#include "platform/physics/world/WheelSolver.h"

#include "platform/physics/world/PhysicsWorld.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {

constexpr int kSubSteps = 6;
constexpr float kSubStep = Time::kStep / kSubSteps;

/// Slip is a share of the rolling speed. The forces take it of almost nothing at a standstill, which holds a parked
/// vehicle fast; the reported figure takes it of a jogging pace, so that it is calm there.
constexpr float kLeastRollingSpeed = 0.02f;
constexpr float kLeastReportedSpeed = 3.0f;

constexpr float kDamperBlowOff = 1.2f;    ///< Metres a second beyond which a damper pushes no harder: kerbs stay soft.
constexpr float kBumpStopFactor = 6.0f;   ///< How much stiffer the spring is beyond the end of its travel.
constexpr float kDeepestBump = 0.1f;      ///< Metres.
constexpr float kLightestGround = 0.25f;  ///< Loose things under this share of the vehicle's mass do not carry it.
constexpr float kMaxSpin = 600.0f;        ///< Radians a second.

/// Degrees from the wheel's travel beyond which a face is no ground: a tyre on the face of a step or a wall would
/// push the body off it and drive it up it. Such a face is left to the body's colliders.
constexpr float kSteepestGround = 45.0f;

constexpr float kGatherMargin = 0.01f;  ///< Metres.

float InertiaOf(const WheelCollider& wheel) {
    return 0.5f * wheel.mass * Square(wheel.radius);
}

}  // namespace

/// A body's motion as it develops through the sub-steps.
struct WheelSolver::Chassis {
    /// A direction at a point of the body, with what a unit impulse along it does.
    struct Axis {
        Vec3 direction;
        Vec3 lever;
        Vec3 turn;
        float inverseMass = 0.0f;
    };

    explicit Chassis(const btRigidBody& body)
        : rigid(body), velocity(FromBullet(body.getLinearVelocity())), spin(FromBullet(body.getAngularVelocity())) {}

    Axis AxisAt(Vec3 point, Vec3 direction) const {
        const Vec3 lever = Cross(point - FromBullet(rigid.getCenterOfMassPosition()), direction);
        const Vec3 turn = FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(lever));
        return {direction, lever, turn, rigid.getInvMass() + Dot(lever, turn)};
    }

    float SpeedAlong(const Axis& axis) const { return Dot(velocity, axis.direction) + Dot(spin, axis.lever); }

    void Push(const Axis& axis, float impulse) {
        velocity += axis.direction * (impulse * rigid.getInvMass());
        spin += axis.turn * impulse;
    }

    /// Lets gravity and the gathered forces act for `seconds`, or takes that back when it is negative.
    void Drift(float seconds) {
        velocity += FromBullet(rigid.getGravity() + rigid.getTotalForce() * rigid.getInvMass()) * seconds;
        spin += FromBullet(rigid.getInvInertiaTensorWorld() * rigid.getTotalTorque()) * seconds;
    }

    const btRigidBody& rigid;
    Vec3 velocity;
    Vec3 spin;
};

/// A wheel on the ground, for the length of one step.
struct WheelSolver::Tyre {
    /// How a tyre resists sliding along one axis during a sub-step.
    struct Grip {
        float drag = 0.0f;   ///< Impulse for each metre a second of sliding.
        float limit = 0.0f;  ///< The greatest impulse.

        /// Solved for the sliding that is left afterwards, so that it is stable however stiff the tyre is.
        float ImpulseFor(float sliding, float inverseMass) const {
            return Clamp(drag * sliding / (1.0f + drag * inverseMass), -limit, limit);
        }
    };

    Tyre(WheelCollider& collider, const Chassis& chassis) : wheel(&collider) {
        const WheelHit& hit = *wheel->hit_;
        const Object& object = wheel->Self();
        const Vec3 axle = object.Rotation() * (Quat::Yaw(wheel->steerAngle) * kRight);
        const Vec3 ahead = Cross(axle, hit.normal).Normalized();
        up = chassis.AxisAt(hit.point, hit.normal);
        forward = chassis.AxisAt(hit.point, ahead);
        side = chassis.AxisAt(hit.point, Cross(hit.normal, ahead));
        compression = wheel->suspensionDistance + wheel->radius - Distance(object.Position(), hit.point);
        NoteSliding(chassis);
    }

    void Carry(Chassis& chassis) {
        const float closing = -chassis.SpeedAlong(up);
        compression += closing * kSubStep;
        const float bump = Clamp(compression - wheel->suspensionDistance, 0.0f, kDeepestBump);
        const float damped = bump > 0.0f ? closing : Clamp(closing, -kDamperBlowOff, kDamperBlowOff);
        const float force = wheel->spring * (compression + bump * kBumpStopFactor) + wheel->damper * damped;
        load = compression > 0.0f ? std::max(force, 0.0f) : 0.0f;
        chassis.Push(up, load * kSubStep);
    }

    void Roll(Chassis& chassis) {
        // Both directions draw on one patch of rubber: `usage` is 1 where their slips together reach the peak.
        const float rolling = std::max(std::abs(chassis.SpeedAlong(forward)), kLeastRollingSpeed);
        const Vec2 slips{sliding.x / wheel->forwardFriction.extremumSlip,
                         sliding.y / wheel->sidewaysFriction.extremumSlip};
        const float usage = std::max(slips.Length() / rolling, 1.0f);
        const Grip sideways = GripOf(wheel->sidewaysFriction, usage, rolling);
        chassis.Push(side, sideways.ImpulseFor(-chassis.SpeedAlong(side), side.inverseMass));
        chassis.Push(forward, Drive(GripOf(wheel->forwardFriction, usage, rolling), chassis.SpeedAlong(forward)));
        NoteSliding(chassis);
    }

    Grip GripOf(const FrictionCurve& curve, float usage, float rolling) const {
        const float slip = usage * curve.extremumSlip;
        const float limit = curve(slip) * load * kSubStep;
        return {limit / (slip * rolling), limit};
    }

    /// Turns the wheel by its motor, its brake and the ground, and gives the impulse on the body.
    float Drive(const Grip& grip, float groundSpeed) {
        const float inertia = InertiaOf(*wheel);
        const float radius = wheel->radius;
        const float momentum = wheel->spin_ * inertia + wheel->motorTorque * kSubStep;
        const float lockedImpulse = grip.ImpulseFor(-groundSpeed, forward.inverseMass);
        const float toHold = momentum - lockedImpulse * radius;
        const float brake = wheel->brakeTorque * kSubStep;
        if (std::abs(toHold) <= brake) {
            wheel->spin_ = 0.0f;
            return lockedImpulse;
        }
        const float spin = (momentum - brake * Sign(toHold)) / inertia;
        const float impulse =
            grip.ImpulseFor(spin * radius - groundSpeed, forward.inverseMass + Square(radius) / inertia);
        wheel->spin_ = Clamp(spin - impulse * radius / inertia, -kMaxSpin, kMaxSpin);
        return impulse;
    }

    void NoteSliding(const Chassis& chassis) {
        sliding = {wheel->spin_ * wheel->radius - chassis.SpeedAlong(forward), chassis.SpeedAlong(side)};
    }

    void Report(const Chassis& chassis) const {
        const float rolling = std::max(std::abs(chassis.SpeedAlong(forward)), kLeastReportedSpeed);
        WheelHit& hit = *wheel->hit_;
        hit.load = load;
        hit.forwardSlip = sliding.x / rolling;
        hit.sidewaysSlip = sliding.y / rolling;
        wheel->extension_ = Clamp(wheel->suspensionDistance - compression, 0.0f, wheel->suspensionDistance);
    }

    WheelCollider* wheel;
    Chassis::Axis up;
    Chassis::Axis forward;
    Chassis::Axis side;
    float compression = 0.0f;  ///< Metres.
    float load = 0.0f;         ///< Newtons.
    Vec2 sliding;              ///< Metres a second, forwards and sideways, after the last sub-step.
};

WheelSolver::WheelSolver() = default;
WheelSolver::~WheelSolver() = default;

void WheelSolver::Step() {
    byBody_.clear();
    for (WheelCollider* wheel : live.Items()) {
        if (!wheel->body_) wheel->body_ = wheel->Self().GetInParents<Body>();
        if (wheel->body_ && BodyProxy::Of(*wheel->body_).IsSimulated()) byBody_.push_back(wheel);
    }
    std::ranges::sort(byBody_, {},
                      [](const WheelCollider* wheel) { return std::pair(wheel->body_->Id(), wheel->Id()); });
    for (auto first = byBody_.begin(); first != byBody_.end();) {
        const Ref<Body> body = (*first)->body_;
        const auto last = std::find_if(first, byBody_.end(), [&](const auto* wheel) { return wheel->body_ != body; });
        Solve(BodyProxy::Of(*body), {first, last});
        first = last;
    }
}

void WheelSolver::Solve(BodyProxy& body, std::span<WheelCollider* const> wheels) {
    const auto pulls = [](const WheelCollider* wheel) { return std::abs(wheel->motorTorque) > wheel->brakeTorque; };
    if (std::ranges::any_of(wheels, pulls)) body.rigid.activate();
    if (!body.rigid.isActive()) {
        for (WheelCollider* wheel : wheels) wheel->spin_ = 0.0f;
        return;
    }

    Chassis chassis(body.rigid);
    tyres_.clear();
    GatherGround(wheels);
    for (WheelCollider* wheel : wheels) {
        FindGround(*wheel, body);
        wheel->hit_ ? void(tyres_.emplace_back(*wheel, chassis)) : SpinFreely(*wheel);
    }
    for (int i = 0; i < kSubSteps; ++i) {
        chassis.Drift(kSubStep);
        for (Tyre& tyre : tyres_) tyre.Carry(chassis);
        for (Tyre& tyre : tyres_) tyre.Roll(chassis);
        // Whichever wheel comes first takes a little more of the work, which would pull the vehicle to one side.
        std::ranges::reverse(tyres_);
    }
    for (const Tyre& tyre : tyres_) tyre.Report(chassis);

    // Bullet applies gravity and the forces itself.
    chassis.Drift(-Time::kStep);
    body.rigid.setLinearVelocity(ToBullet(chassis.velocity));
    body.rigid.setAngularVelocity(ToBullet(chassis.spin));
}

/// The ray along which a wheel looks for the ground.
Ray WheelSolver::Travel(const WheelCollider& wheel) {
    const Object& object = wheel.Self();
    return {object.Position(), -object.Up(), wheel.suspensionDistance + wheel.radius};
}

/// The index is searched once for the whole of a vehicle's wheels, which lie close together.
void WheelSolver::GatherGround(std::span<WheelCollider* const> wheels) {
    Bounds box;
    for (const WheelCollider* wheel : wheels) {
        const Ray ray = Travel(*wheel);
        box.Grow(ray.origin);
        box.Grow(ray.At(ray.length));
    }
    // Wider than the rays by far more than a ray's test of a box may err by.
    PhysicsWorld::Get().GatherNear({box.min - kOne * kGatherMargin, box.max + kOne * kGatherMargin}, Triggers::Ignore,
                                   ground_);
}

void WheelSolver::FindGround(WheelCollider& wheel, const BodyProxy& body) {
    const Object& object = wheel.Self();
    const PhysicsWorld& world = PhysicsWorld::Get();
    const auto carries = [&](const ColliderProxy& ground) {
        if (!ground.body) return true;
        const Body& other = ground.body->owner;
        return ground.body != &body && (other.IsKinematic() || other.Mass() >= kLightestGround * body.owner.Mass());
    };
    const auto hit = world.CastRayAmong(ground_, Travel(wheel), world.dynamics.LayersMeeting(object.Layer()), carries);
    wheel.hit_.reset();
    if (hit && Angle(hit->normal, object.Up()) <= kSteepestGround)
        wheel.hit_ = WheelHit{hit->collider, hit->point, hit->normal};
}

void WheelSolver::SpinFreely(WheelCollider& wheel) {
    const float perTorque = Time::kStep / InertiaOf(wheel);
    const float spin = MoveTowards(wheel.spin_ + wheel.motorTorque * perTorque, 0.0f, wheel.brakeTorque * perTorque);
    wheel.spin_ = Clamp(spin, -kMaxSpin, kMaxSpin);
    wheel.extension_ = wheel.suspensionDistance;
}

}  // namespace Platform
