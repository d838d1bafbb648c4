#include "platform/physics/world/BodyProxy.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <cstring>

#include "platform/physics/world/PhysicsWorld.h"
#include "platform/physics/world/Shapes.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {

constexpr float kSleepSpeed = 0.05f;       ///< Metres, and radians, a second.
constexpr float kMaxSpin = 15.0f;          ///< Radians a second.
constexpr float kBareInertia = 0.1f;       ///< That of a ball a metre across, for a body without solid colliders.
constexpr float kSmallestInertia = 0.01f;  ///< Keeps slim ragdoll limbs from spinning up about their length.
constexpr float kHeadOn = 0.5f;            ///< The cosine beyond which a surface is a wall in the way, not a ramp.
constexpr float kBite = 0.05f;             ///< Metres that a swept body enters a wall, so that the next step finds it.
constexpr float kGatherMargin = 0.01f;     ///< Metres around a sweep, far more than a ray's test of a box may err by.

/// What lies about the sweep under way; kept from one to the next, so that a step allocates nothing.
std::vector<ColliderIndex::Leaf>& SweptLeaves() {
    static std::vector<ColliderIndex::Leaf> leaves;
    return leaves;
}

Vec3 HalfSizeOf(const ColliderProxy& collider) {
    return BoundsOf(*collider.shape, btTransform::getIdentity()).HalfSize();
}

float VolumeOf(const ColliderProxy& collider) {
    const Vec3 half = HalfSizeOf(collider);
    return 8.0f * half.x * half.y * half.z;
}

/// Of one kilogram in the collider's shape, about the body's axes through `point`.
Vec3 InertiaAbout(const ColliderProxy& collider, Vec3 point) {
    btVector3 own;
    collider.shape->calculateLocalInertia(1.0f, own);
    const btMatrix3x3& basis = collider.inBody.getBasis();
    const Vec3 arm = FromBullet(collider.inBody.getOrigin()) - point;
    Vec3 inertia;
    for (int axis = 0; axis < 3; ++axis) {
        inertia[axis] = (basis[axis] * basis[axis]).dot(own) + arm.LengthSquared() - Square(arm[axis]);
    }
    return inertia;
}

bool IsFrozen(Freeze freeze, int axis) {
    return (static_cast<int>(freeze) >> axis & 1) != 0;
}

}  // namespace

BodyProxy::BodyProxy(Body& body) : owner(body), rigid(1.0f, nullptr, nullptr), inertia_(kOne * kBareInertia) {
    rigid.setUserPointer(this);
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    ApplyMass();
}

void BodyProxy::Enter() {
    entered_ = true;
    PhysicsWorld::Get().bodies.Add(owner);
    for (const Collider* collider : owner.Self().GetAllInChildren<Collider>()) {
        ColliderProxy::Of(*collider).NoteReplaced();
    }
    NoteChanged(Change::Parts);
}

void BodyProxy::Leave() {
    entered_ = false;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.bodies.Remove(owner);
    world.DropJointsOf(*this);
    world.dynamics.RemoveBody(rigid);
    while (!colliders_.empty()) colliders_.back()->NoteReplaced();
    Halt();
}

void BodyProxy::Adopt(ColliderProxy& collider) {
    colliders_.push_back(&collider);
    if (!collider.owner.IsTrigger()) NoteChanged(Change::Parts);
}

void BodyProxy::Release(ColliderProxy& collider) {
    std::erase(colliders_, &collider);
    if (std::erase(solids_, &collider) > 0) NoteChanged(Change::Parts);
}

void BodyProxy::NoteChanged(Change change) {
    if (!entered_) return;
    if (change_ == Change::None) PhysicsWorld::Get().Queue(owner);
    change_ = std::max(change_, change);
}

void BodyProxy::Refresh() {
    const Change change = std::exchange(change_, Change::None);
    if (!entered_) return;
    if (change == Change::Parts) return Rebuild();
    if (change == Change::Layout) LayOut();
    ReadPose(change == Change::Layout);
}

btRigidBody& BodyProxy::Synced() {
    if (entered_) PhysicsWorld::Get().Sync();
    return rigid;
}

void BodyProxy::Rebuild() {
    Dynamics& dynamics = PhysicsWorld::Get().dynamics;
    dynamics.RemoveBody(rigid);
    compound_ = std::make_unique<btCompoundShape>();
    solids_.clear();
    heldShapes_.clear();
    LayerMask layers = 0;
    for (ColliderProxy* collider : colliders_) {
        if (collider->owner.IsTrigger()) continue;
        solids_.push_back(collider);
        heldShapes_.push_back(collider->shape);
        compound_->addChildShape(collider->inBody, collider->shape.get());
        layers |= MaskOf(collider->layer);
    }
    rigid.setCollisionShape(compound_.get());
    LayOut();
    ReadPose(true);
    if (!solids_.empty() || !owner.IsKinematic()) dynamics.AddBody(rigid, layers);
}

void BodyProxy::LayOut() {
    float volume = 0.0f;
    for (const ColliderProxy* solid : solids_) volume += VolumeOf(*solid);
    Vec3 middle;
    for (const ColliderProxy* solid : solids_) {
        middle += FromBullet(solid->inBody.getOrigin()) * (VolumeOf(*solid) / volume);
    }
    // An authored centre of mass tunes the balance; it does not make the body harder to turn.
    inertia_ = solids_.empty() ? kOne * kBareInertia : kZero;
    for (const ColliderProxy* solid : solids_) inertia_ += InertiaAbout(*solid, middle) * (VolumeOf(*solid) / volume);
    centre_ = authoredCentre ? Scale(*authoredCentre, owner.Self().WorldPose().scale) : middle;

    for (int child = 0; child < compound_->getNumChildShapes(); ++child) {
        compound_->updateChildTransform(child, ToBullet(-centre_, {}) * solids_[child]->inBody, false);
    }
    compound_->recalculateLocalAabb();
    ApplyMass();
}

void BodyProxy::ApplyMass() {
    const BodySetup& setup = owner.setup_;
    const float mass = setup.kinematic ? 0.0f : setup.mass;
    Vec3 inertia = Max(inertia_, kOne * kSmallestInertia) * mass;
    // Bullet reads an inertia of 0 as one without end.
    for (int axis = 0; axis < 3; ++axis) inertia[axis] *= IsFrozen(setup.freeze, axis) ? 0.0f : 1.0f;
    rigid.setMassProps(mass, ToBullet(inertia));
    rigid.updateInertiaTensor();
    rigid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                            (setup.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    rigid.setGravity({0.0f, setup.useGravity ? -Physics::kGravity : 0.0f, 0.0f});
    rigid.activate(true);
}

void BodyProxy::ReadPose(bool force) {
    const Pose& pose = owner.Self().WorldPose();
    // Bit for bit: seven floats without padding, and a change of sign or a NaN counts as a move.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    if (!force && std::memcmp(&pose, &pose_, sizeof(Pose)) == 0) return;
    pose_ = pose;
    const btTransform transform = ToBullet(pose.position + pose.rotation * centre_, pose.rotation);
    rigid.setWorldTransform(transform);
    // Bullet would take the gap between the two for a kinematic body's speed, and a teleport would fling things about.
    rigid.setInterpolationWorldTransform(transform);
    rigid.updateInertiaTensor();
    rigid.activate(true);
}

void BodyProxy::Halt() {
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
    rigid.clearForces();
    velocityBeforeStep = kZero;
}

void BodyProxy::BeforeStep() {
    const BodySetup& setup = owner.setup_;
    velocityBeforeStep = FromBullet(rigid.getLinearVelocity());
    positionBeforeStep_ = FromBullet(rigid.getWorldTransform().getOrigin());
    if (!rigid.isActive()) return;

    Vec3 spin = pose_.rotation.Inverse() * FromBullet(rigid.getAngularVelocity());
    for (int axis = 0; axis < 3; ++axis) spin[axis] *= IsFrozen(setup.freeze, axis) ? 0.0f : 1.0f;
    spin = ClampLength(spin / (1.0f + setup.angularDrag * Time::kStep), kMaxSpin);
    rigid.setAngularVelocity(ToBullet(pose_.rotation * spin));
    rigid.setLinearVelocity(ToBullet(velocityBeforeStep / (1.0f + setup.drag * Time::kStep)));
}

void BodyProxy::WritePose() {
    // One that sleeps is still put back when a body above it has just carried its object away.
    if (!rigid.isActive() && change_ == Change::None) return;
    if (owner.setup_.swept) StopShortOfWalls();

    const btTransform& transform = rigid.getWorldTransform();
    const bool turns = owner.setup_.freeze != Freeze::Rotation;
    const Quat rotation = turns ? FromBullet(transform.getRotation()) : pose_.rotation;
    owner.Self().Place(FromBullet(transform.getOrigin()) - rotation * centre_, rotation);
    pose_ = owner.Self().WorldPose();
}

/// Bullet sweeps no compounds. This casts small balls ahead of the largest collider and cuts the step's move short at
/// a wall, with the velocity kept, so that the next step meets the wall at full speed. The balls stand side by side
/// across the collider's leading face: one down its middle alone let a post that met a corner of it through, deep
/// enough that pushing the two apart again threw the body into the air.
void BodyProxy::StopShortOfWalls() {
    if (colliders_.empty()) return;
    const ColliderProxy& main = *std::ranges::max(solids_.empty() ? colliders_ : solids_, {},
                                                  [](const ColliderProxy* collider) { return VolumeOf(*collider); });
    const Vec3 half = HalfSizeOf(main);
    const float radius = 0.5f * std::min({half.x, half.y, half.z});
    const Vec3 move = FromBullet(rigid.getWorldTransform().getOrigin()) - positionBeforeStep_;
    if (move.Length() < radius) return;

    const Vec3 direction = move.Normalized();
    const btMatrix3x3& basis = main.placed.transform.getBasis();
    const btVector3 along = ToBullet(direction) * basis;
    const float reach = static_cast<const btConvexShape&>(*main.shape).localGetSupportingVertex(along).dot(along);
    // The face that leads is across the two axes that lie most nearly across the move.
    const int ahead = along.absolute().maxAxis();
    const int across[2] = {(ahead + 1) % 3, (ahead + 2) % 3};
    // A row along the face's longer side, at the middle of its shorter one: what slips past the middle is a post
    // that meets a corner, and a post stands across the whole of the shorter side. Each ball is a cast a step.
    const int row = half[across[0]] >= half[across[1]] ? 0 : 1;
    int counts[2] = {1, 1};
    counts[row] = std::max(1, CeilToInt(half[across[row]] / radius));

    const Vec3 centre = FromBullet(main.placed.transform.getOrigin());
    struct Ball {
        Ray ray;
        float lead;
    };
    const auto ballAt = [&](int a, int b) {
        btVector3 offset{0, 0, 0};
        const int steps[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            const float span = half[across[i]] - radius;
            offset[across[i]] = counts[i] > 1 ? span * (2.0f * steps[i] / (counts[i] - 1) - 1.0f) : 0.0f;
        }
        const float lead = reach - offset.dot(along) - radius;
        return Ball{{centre + FromBullet(basis * offset), direction, move.Length() + lead}, lead};
    };
    const auto forEachBall = [&](auto&& visit) {
        for (int a = 0; a < counts[0]; ++a) {
            for (int b = 0; b < counts[1]; ++b) visit(ballAt(a, b));
        }
    };

    // The balls lie side by side, so the index is searched once for all of them.
    Bounds swept;
    forEachBall([&](const Ball& ball) {
        swept.Grow(ball.ray.origin);
        swept.Grow(ball.ray.At(ball.ray.length));
    });
    const PhysicsWorld& world = PhysicsWorld::Get();
    std::vector<ColliderIndex::Leaf>& near = SweptLeaves();
    const Vec3 margin = kOne * (radius + kGatherMargin);
    world.GatherNear({swept.min - margin, swept.max + margin}, Triggers::Ignore, near);

    float allowed = move.Length();
    const LayerMask meets = world.dynamics.LayersMeeting(main.layer);
    forEachBall([&](const Ball& ball) {
        world.CastSphereAmong(near, ball.ray, radius, meets, [&](const RayHit& hit) {
            const BodyProxy* other = ColliderProxy::Of(*hit.collider).body;
            if (other == this || Dot(hit.normal, direction) > -kHeadOn) return;
            // What moves along with it is no wall.
            if (other && Dot(other->velocityBeforeStep, direction) > kSleepSpeed) return;
            allowed = std::min(allowed, (hit.distance > ball.lead ? hit.distance - ball.lead : hit.distance) + kBite);
        });
    });
    rigid.getWorldTransform().getOrigin() -= ToBullet(direction * (move.Length() - allowed));
}

}  // namespace Platform
