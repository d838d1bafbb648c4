#include "core/props/DestrObj.h"

#include "core/hub/ObjectPooler.h"
#include "core/hub/Tag.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "population/pools/DestroyGameObject.h"

namespace Corvid {
namespace {

constexpr float kPieceMass = 15.0f;

}  // namespace

void DestrObj::OnStart() {
    for (Body* body : Self().GetAllInChildren<Body>()) body->Destroy();
}

void DestrObj::OnTriggerEnter(Collider& other) {
    if (other.Self().tag != Tag::kVehicle || std::exchange(broken, true)) return;
    for (Object* piece : Self().Children()) KnockLoose(*piece, kPieceMass);
    if (!obj.empty()) ObjectPooler::instance->PlayEffect(obj, Self().Position() + (up ? kUp : kZero));
    if (auto* sphere = Self().Get<SphereCollider>()) sphere->SetEnabled(false);
    if (auto* capsule = Self().Get<CapsuleCollider>()) capsule->SetEnabled(false);
}

void KnockLoose(Object& piece, float mass) {
    piece.Add<Body>({.mass = mass});
    if (auto* despawner = piece.Get<DestroyGameObject>()) despawner->SetEnabled(true);
}

}  // namespace Corvid
