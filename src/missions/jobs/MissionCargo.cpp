/*
 * Fills in the cargo job: a crate waits at the pickup, is hidden while it is carried, and a new
 * one of the same kind is set down at the destination. A crate struck by a vehicle breaks and
 * reports a failure to the board.
 */
#include "missions/jobs/MissionCargo.h"

#include "core/hub/GameManager.h"
#include "core/hub/ObjectPooler.h"
#include "core/services/AudioManager.h"
#include "frontend/services/Achievements.h"
#include "frontend/services/AnalyticsEvent.h"
#include "missions/jobs/MissionController.h"
#include "platform/physics/Collision.h"
#include "platform/services/Analytics.h"

namespace Corvid {
namespace {

constexpr float kDeliveredLifetime = 60.0f;  ///< Seconds.

}  // namespace

void MissionCargo::InitCargo() {
    cargoTaked = false;
    crateKind = Random().Index(cargoPrefabs);
    cargo = PlaceCrate();
}

Object& MissionCargo::PlaceCrate() {
    // The ray starts above the point, so that ground level with the point still lies below its
    // start.
    const Vec3 ground = MissionController::CheckGround(passengerGetPoint->Position() + kUp);
    return Instantiate(cargoPrefabs.at(crateKind), ground, passengerGetPoint->Rotation());
}

void MissionCargo::Load() {
    cargoTaked = true;
    cargo->SetActive(false);
}

void MissionCargo::Unload() {
    // Not stored in cargo, so the Deactivate that follows destroys only the hidden pickup crate
    // and leaves this one standing.
    PlaceCrate().DestroyAfter(kDeliveredLifetime);
    Unlock(GPGSIds::achievement_transporter);
    Analytics::Send(AnalyticsEvent::CARGO_COMPLETE);
}

void MissionCargo::Deactivate() {
    cargoTaked = false;
    if (const Ref<Object> crate = std::exchange(cargo, {})) crate->Destroy();
}

void Box::OnCollisionEnter(const Collision& collision) {
    // One crash can bring several contacts; a crate already doomed must not play its effects
    // again.
    if (IsDoomed() || !BelongsToVehicle(collision.other)) return;
    Self().Destroy();
    AudioManager::inst->InstSource(crash, Self().Position());
    ObjectPooler::instance->PlayEffect(PoolTags::kBox, Self().Position());
    MissionController::inst->MissionFailed(MissionController::kFailureCooldown);
}

}  // namespace Corvid
