#include "core/weapons/FlameDamage.h"

#include "core/character/StatesManager.h"
#include "core/hub/Tag.h"
#include "core/player/Controls.h"
#include "core/weapons/VehicleHit.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

namespace Corvid {
namespace {

constexpr float kDamageToVehicles = 8.0f;

}  // namespace

void FlameDamage::OnFrame() {
    auto& flame = Self().Need<ParticleSystem>();
    if (flame.IsPlaying() && !Input::Held(Controls::kFire)) flame.Stop();
}

void FlameDamage::OnParticleHit(const ParticleHit& hit) {
    const Object& burnt = hit.other.Self();
    if (auto* person = burnt.Get<StatesManager>()) person->FlameHit();
    if (auto* vehicle = burnt.tag == Tag::kVehicle ? burnt.GetInParents<VehicleHit>() : nullptr) {
        vehicle->HitVehicle(kDamageToVehicles, Self().GetInParents<StatesManager>(), Fraction::Friend, false);
    }
}

}  // namespace Corvid
