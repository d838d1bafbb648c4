/*
 * Finds what an explosion touches, by a sphere overlap on chosen layers, and where a shot's
 * straight line meets scenery, by a ray. Bullet and MoverBullet take the victims from here and
 * deal the damage themselves. One person, vehicle or body may own several colliders, so each
 * result list is kept free of repeats.
 */
#include "core/projectiles/Blast.h"

#include "core/character/StatesManager.h"
#include "core/hub/Layer.h"
#include "core/weapons/VehicleHit.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Corvid {
namespace {

constexpr float kFuseReach = 1000.0f;

template <class List, class T>
void AddOnce(List& list, T* item) {
    // Null items are dropped here, so callers may pass on a lookup that found nothing.
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

}  // namespace

BlastVictims FindBlastVictims(Vec3 centre, float radius) {
    BlastVictims victims;
    const LayerMask layers = MaskOf(Layer::kPeople, Layer::kFriends, Layer::kVehicles);
    for (const Collider* collider : Physics::OverlapSphere(centre, radius, layers)) {
        Object& object = collider->Self();
        if (auto* person = object.Get<StatesManager>()) {
            AddOnce(victims.people, person);
        } else {
            // The root's component is preferred, so hits on different parts of one vehicle come
            // down to one entry; the parents are searched when the root has none.
            auto* atRoot = object.Root().Get<VehicleHit>();
            AddOnce(victims.things, atRoot ? atRoot : object.GetInParents<VehicleHit>());
        }
    }
    return victims;
}

std::vector<Body*> LooseBodiesNear(Vec3 centre, float radius) {
    std::vector<Body*> bodies;
    for (const Collider* collider : Physics::OverlapSphere(centre, radius, MaskOf(Layer::kLoose))) {
        Body* body = collider->AttachedBody();
        if (body && !body->IsKinematic()) AddOnce(bodies, body);
    }
    return bodies;
}

// The impulse grows with distance: at a strength of 40, a body 2 metres away gets 80 and one 5
// metres away gets 200.
void ThrowLooseBodies(Vec3 centre, float radius, float strength) {
    // Through each body's middle: applied at the blast's centre, metres away, it would spin a limb instead of throwing
    // it.
    for (Body* body : LooseBodiesNear(centre, radius)) body->AddImpulse((body->Self().Position() - centre) * strength);
}

std::optional<Vec3> FusePoint(const Object& projectile) {
    const auto hit = Physics::Raycast(projectile.Position(), projectile.Forward(), kFuseReach, MaskOf(Layer::kScenery));
    return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace Corvid
