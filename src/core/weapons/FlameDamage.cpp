#include "core/weapons/FlameDamage.h"

#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Tag.h"
#include "core/player/Controls.h"
#include "core/weapons/VehicleHit.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

namespace Corvid {
namespace {

constexpr float kDamageToVehicles = 8.0f;
constexpr float kJetFocus = 5.0f;            ///< Metres from the nozzle at which it crosses the line of sight.
constexpr float kLargestCorrection = 15.0f;  ///< Degrees.

}  // namespace

void FlameDamage::OnFrame() {
    auto& flame = Self().Need<ParticleSystem>();
    const auto& wielder = Ref<StatesManager>(Self().GetInParents<StatesManager>())->states;
    const bool firing = Input::Held(Controls::kFire) && !wielder.isInteracting && !wielder.isSwiming && !wielder.isDead;
    if (flame.IsPlaying() && !firing) flame.Stop();
    if (!flame.IsPlaying()) return;

    // The arms aim at a point far beyond the jet's reach, which would take it past whoever stands in the crosshair.
    const Object& camera = *GameManager::instance->playerCamera->camObst;
    const float depth = camera.ToLocal(Self().Position()).z + kJetFocus;
    Self().SetLocalRotation({});
    const Quat toCrosshair = Quat::Look(camera.ToWorld(kForward * depth) - Self().Position());
    Self().SetRotation(RotateTowards(Self().Rotation(), toCrosshair, kLargestCorrection));
}

void FlameDamage::OnParticleHit(const ParticleHit& hit) {
    const Object& burnt = hit.other.Self();
    if (auto* person = burnt.Get<StatesManager>()) person->FlameHit();
    if (auto* vehicle = burnt.tag == Tag::kVehicle ? burnt.GetInParents<VehicleHit>() : nullptr) {
        vehicle->HitVehicle(kDamageToVehicles, Self().GetInParents<StatesManager>(), Fraction::Friend, false);
    }
}

}  // namespace Corvid
