#include "population/world/Trees.h"

#include "core/hub/Layer.h"
#include "core/hub/Tag.h"
#include "core/props/DestrObj.h"
#include "core/services/AudioManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace Corvid {
namespace {

constexpr float kTrunkMass = 80.0f;
constexpr float kCrownLifetime = 2.0f;  ///< Seconds.

}  // namespace

void Trees::OnStart() {
    if (auto* body = Self().Get<Body>()) body->Destroy();
}

void Trees::OnTriggerEnter(Collider& other) {
    if (other.Self().tag != Tag::kVehicle || std::exchange(fallen, true)) return;
    AudioManager::inst->InstSource(AudioManager::inst->leafs, Self().Position());
    rbGreen->SetKinematic(false);
    rbGreen->Self().DestroyAfter(kCrownLifetime);
    Self().Need<CapsuleCollider>().SetEnabled(false);
    // Down, it is debris: its wood and leaves lying over the car would pull a camera onto the roof like a wall.
    for (BoxSetCollider* stops : Self().GetAllInChildren<BoxSetCollider>()) {
        if (stops->Self().Layer() == Layer::kCameraStops) stops->SetEnabled(false);
    }
    KnockLoose(Self(), kTrunkMass);
}

}  // namespace Corvid
