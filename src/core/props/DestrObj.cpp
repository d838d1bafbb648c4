/*
 * Breaks a prop into falling pieces when a vehicle in its trigger has a clear way to it. Entering
 * and staying both lead to Meet, which acts once and relies on CanGetAt for the clear way.
 * KnockLoose then gives each child its own body.
 */
#include "core/props/DestrObj.h"

#include "core/hub/Layer.h"
#include "core/hub/ObjectPooler.h"
#include "core/hub/Tag.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "population/pools/DestroyGameObject.h"

namespace Corvid {
namespace {

constexpr float kPieceMass = 15.0f;

}  // namespace

// Without bodies the pieces stand still until KnockLoose gives them new ones.
void DestrObj::OnStart() {
    for (Body* body : Self().GetAllInChildren<Body>()) body->Destroy();
}

void DestrObj::OnTriggerEnter(Collider& other) {
    Meet(other);
}

// A car held off by a railing may still come round it.
void DestrObj::OnTriggerStay(Collider& other) {
    Meet(other);
}

void DestrObj::Meet(const Collider& other) {
    // The ray check comes last, as a vehicle that stays in the trigger repeats this test.
    if (broken || other.Self().tag != Tag::kVehicle || !CanGetAt(other)) return;
    broken = true;
    for (Object* piece : Self().Children()) KnockLoose(*piece, kPieceMass);
    if (!obj.empty()) ObjectPooler::instance->PlayEffect(obj, Self().Position() + (up ? kUp : kZero));
    if (auto* sphere = Self().Get<SphereCollider>()) sphere->SetEnabled(false);
    if (auto* capsule = Self().Get<CapsuleCollider>()) capsule->SetEnabled(false);
}

/// Whether nothing solid stands between the middle of the trigger and the nearest point of the car's collider.
bool DestrObj::CanGetAt(const Collider& other) const {
    const Collider* trigger = Self().Get<SphereCollider>();
    if (!trigger) trigger = Self().Get<CapsuleCollider>();
    const Vec3 middle = trigger ? Self().ToWorld(trigger->GetShape().centre) : Self().Position();
    // The nearest point is found in the car's own space, where its bounds turn with it: for bounds
    // from -1 to 1 in x, a middle at x = 3 gives x = 1.
    const Vec3 nearest = other.Self().ToWorld(other.LocalBounds().Nearest(other.Self().ToLocal(middle)));
    const Vec3 way = nearest - middle;
    // The ray ends at the car, so scenery behind it does not count.
    return !Physics::Raycast(middle, way, way.Length(), MaskOf(Layer::kScenery));
}

void KnockLoose(Object& piece, float mass) {
    piece.Add<Body>({.mass = mass});
    if (auto* despawner = piece.Get<DestroyGameObject>()) despawner->SetEnabled(true);
}

}  // namespace Corvid
