#include "platform/physics/world/Dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/world/PhysicsWorld.h"
#include "platform/time/Time.h"

// The library defines this hook beside the one for a single compound, but its headers do not declare it.
extern btShapePairCallback gCompoundCompoundChildShapePairCallback;

namespace Platform {
namespace {

constexpr float kFloorCosine = 0.7f;      ///< Surfaces up to 45 degrees are floors.
constexpr float kGrazeCosine = 0.2f;      ///< An edge that is not touched yet is smoothed up to this far from its face.
constexpr float kStandingSpeed = 0.1f;    ///< Metres a second.
constexpr float kOverlapRecovery = 0.4f;  ///< The share of a deep overlap that one step undoes.

/// Pairs need a side that can be pushed, and layers that meet.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto isFixed = [](const btBroadphaseProxy* proxy) {
            return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
        };
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(isFixed(a) && isFixed(b));
    }
};

/// One body's colliders may lie on several layers. A shape's user index is its layer; a whole compound has none.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    if (a->getUserIndex() < 0 || b->getUserIndex() < 0) return true;
    return Includes(PhysicsWorld::Get().dynamics.LayersMeeting(a->getUserIndex()), b->getUserIndex());
}

/// The face of the scenery that a contact with the outward `normal` belongs to, or `normal` itself at a true edge.
btVector3 FaceNormal(const btCollisionObjectWrapper& scenery, const btVector3& normal, float distance) {
    const btCollisionShape& shape = *scenery.getCollisionShape();
    const btMatrix3x3& basis = scenery.getCollisionObject()->getWorldTransform().getBasis();
    btVector3 face = normal;
    if (shape.getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        static_cast<const btTriangleShape&>(shape).calcNormal(face);
        face = basis * face;
    } else if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        face = basis.getColumn(basis[1].closestAxis());
    }
    if (face.dot(normal) < 0.0f) face = -face;
    return face.dot(normal) > (distance > 0.0f ? kGrazeCosine : kFloorCosine) ? face : normal;
}

/// A frictionless upright body would slide down any slope, however still it means to stand.
bool StandsStill(const btRigidBody& body) {
    return body.getInvInertiaDiagLocal().isZero() &&
           FromBullet(body.getLinearVelocity()).Flat().LengthSquared() < Square(kStandingSpeed);
}

/// Something that slides over a seam meets the next piece's edge first, with a normal that leans back and would trip
/// it.
void SmoothSeam(btManifoldPoint& point, const btCollisionObjectWrapper& scenery, const btRigidBody& body, float side) {
    const btVector3 normal = point.m_normalWorldOnB * side;
    btVector3 smooth = FaceNormal(scenery, normal, point.getDistance());
    if (smooth.y() > kFloorCosine && StandsStill(body)) smooth = {0, 1, 0};
    point.m_distance1 *= smooth.dot(normal);
    point.m_normalWorldOnB = smooth * side;
}

bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int childA,
                    const btCollisionObjectWrapper* b, int, int childB) {
    const btCollisionObject& objectA = *a->getCollisionObject();
    const btCollisionObject& objectB = *b->getCollisionObject();
    point.m_combinedFriction = ColliderAt(objectA, childA).friction * ColliderAt(objectB, childB).friction;
    if (objectB.isStaticObject()) SmoothSeam(point, *b, *btRigidBody::upcast(&objectA), 1.0f);
    if (objectA.isStaticObject()) SmoothSeam(point, *a, *btRigidBody::upcast(&objectB), -1.0f);
    return true;
}

}  // namespace

struct Dynamics::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics() : parts_(std::make_unique<Parts>()) {
    meets_.fill(kAllLayers);
    parts_->world.setForceUpdateAllAabbs(false);
    parts_->world.getSolverInfo().m_erp2 = kOverlapRecovery;
    parts_->world.getPairCache()->setOverlapFilterCallback(&parts_->filter);
    gContactAddedCallback = OnContactAdded;
    gCompoundChildShapePairCallback = ShapesMeet;
    gCompoundCompoundChildShapePairCallback = ShapesMeet;
}

Dynamics::~Dynamics() = default;

// Scenery goes into the broadphase alone: the world walks its list of objects several times in every step.
void Dynamics::PutScenery(btCollisionObject& object, const Bounds& bounds, int layer) {
    const btVector3 min = ToBullet(bounds.min);
    const btVector3 max = ToBullet(bounds.max);
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        return parts_->broadphase.setAabb(proxy, min, max, &parts_->dispatcher);
    }
    object.setActivationState(ISLAND_SLEEPING);
    object.setBroadphaseHandle(parts_->broadphase.createProxy(min, max, object.getCollisionShape()->getShapeType(),
                                                              &object, static_cast<int>(MaskOf(layer)),
                                                              static_cast<int>(meets_[layer]), &parts_->dispatcher));
}

void Dynamics::RemoveScenery(btCollisionObject& object) {
    parts_->broadphase.destroyProxy(object.getBroadphaseHandle(), &parts_->dispatcher);
}

void Dynamics::AddBody(btRigidBody& body, LayerMask layers) {
    LayerMask met = 0;
    for (int layer = 0; layer < kLayerCount; ++layer) met |= Includes(layers, layer) ? meets_[layer] : 0u;
    parts_->world.addRigidBody(&body, static_cast<int>(layers), static_cast<int>(met));
}

void Dynamics::RemoveBody(btRigidBody& body) {
    if (body.isInWorld()) parts_->world.removeRigidBody(&body);
}

void Dynamics::AddConstraint(btTypedConstraint& constraint) {
    parts_->world.addConstraint(&constraint, true);
    // Contacts that the two already have would go on pushing them apart.
    parts_->world.getPairCache()->cleanProxyFromPairs(constraint.getRigidBodyA().getBroadphaseHandle(),
                                                      &parts_->dispatcher);
    constraint.getRigidBodyA().activate();
}

void Dynamics::RemoveConstraint(btTypedConstraint& constraint) {
    parts_->world.removeConstraint(&constraint);
    constraint.getRigidBodyA().activate();
}

void Dynamics::Step() {
    parts_->world.stepSimulation(Time::kStep, 0);
}

std::span<btPersistentManifold*> Dynamics::Manifolds() {
    btCollisionDispatcher& dispatcher = parts_->dispatcher;
    return {dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(dispatcher.getNumManifolds())};
}

void Dynamics::SetLayersMeet(int a, int b, bool meet) {
    meets_[a] = meet ? meets_[a] | MaskOf(b) : meets_[a] & ~MaskOf(b);
    meets_[b] = meet ? meets_[b] | MaskOf(a) : meets_[b] & ~MaskOf(a);
}

ColliderProxy& ColliderAt(const btCollisionObject& object, int child) {
    if (object.isStaticObject()) return *static_cast<ColliderProxy*>(object.getUserPointer());
    return static_cast<BodyProxy*>(object.getUserPointer())->Solid(child);
}

}  // namespace Platform
