/*
 * Takes a vehicle from its first knock to its wreck. Crashes and outside callers meet in
 * HitVehicle, which lowers `mHealth`, rouses the occupants, starts the smoke and, at zero, calls
 * DestroyVehicle. That takes effect once, guarded by `dead`: it hurts the people around, kills the
 * occupants, leaves a wreck and then destroys or pools the vehicle. CheckWater is a separate path,
 * which gets the occupants out and pools a sunken vehicle without a blast.
 */
#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/hub/ObjectPooler.h"
#include "core/minimap/Minimap.h"
#include "core/projectiles/Blast.h"
#include "missions/arena/ArenaProps.h"
#include "missions/sales/GarageManager.h"
#include "missions/sales/PoliceStationManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "population/people/AIManager.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/car/CarPhysics.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

constexpr float kCrashSpeed = 10.0f;  ///< Metres a second between the two.
constexpr float kCrashDamage = 5.0f;
constexpr float kSmokingShare = 1.0f / 3.0f;
constexpr float kShakeDistance = 25.0f;
constexpr float kBlastDamage = 60.0f;
constexpr float kThrowStrength = 30.0f;
constexpr float kWreckLift = 15000.0f;  ///< Newtons, for one step.
constexpr float kSunkDepth = 5.0f;

void GoBackToPlayerCamera() {
    GameManager& hub = *GameManager::instance;
    hub.GyreCam(false, nullptr);
    hub.vehicleCamera->SetEnabled(false);
    hub.playerCamera->SetEnabled(true);
    hub.playerCamera->mainCamera->SetEnabled(true);
    hub.playerCamera->mainCamera->Self().Need<AudioListener>().SetEnabled(true);
    // Otherwise the static could go on naming a car that is about to be destroyed or pooled.
    CarPhysics::activePlayerVehicle = nullptr;
}

}  // namespace

void AIVehicle::OnCollisionEnter(const Collision& collision) {
    if (!IsEnabled() || collision.other.Self().Layer() == Layer::kLoose) return;
    // Both speeds count: a vehicle that itself moves at 1 metre a second or less takes no crash
    // damage, and the two must meet at more than 10, which is 36 kilometres an hour.
    if (rb->Velocity().LengthSquared() <= 1.0f || collision.relativeVelocity.Length() <= kCrashSpeed) return;
    HitVehicle(kCrashDamage, nullptr, PlayerVehicleOf(collision.other) ? Fraction::Friend : Fraction::Enemy);
}

void AIVehicle::HitVehicle(float damage, StatesManager* shooter, Fraction fr) {
    if (dead) return;
    mHealth -= damage;
    // On the last leg of an aggressive route a hit ends the drive: Halt clears `nextNode`, which
    // makes MissionControl count down and send the occupants out.
    if (missionMove && agression && currentPoint + 1 == std::ssize(missionPoints)) Halt();
    // `react` is set only when the AI drives and the shooter is known, so a crash, which passes no
    // shooter, does not use up the one reaction.
    if (vehicleStatus == VehicleStatus::AI && shooter && !std::exchange(react, true)) {
        for (const Object* occupant : OccupantsOf(Self())) {
            if (auto* person = occupant->Get<AIManager>()) person->Reaction(*shooter, nullptr, true, true);
        }
    }
    // From a full 300 the limit is 100: the fortieth crash of 5 leaves exactly 100 and no smoke,
    // the next leaves 95 and starts it.
    if (mHealth < health * kSmokingShare) SetSmoke(true);
    if (mHealth > 0.0f) return;
    if (auto* arenaCar = Self().Get<ArenaCar>()) arenaCar->ArenaSpawn();
    DestroyVehicle(fr);
}

void AIVehicle::Repair(float amount) {
    mHealth += amount;
    if (mHealth > health * kSmokingShare) SetSmoke(false);
}

void AIVehicle::SetSmoke(bool on) {
    smoke = on;
    if (smokeParticle) smokeParticle->SetActive(on);
}

void AIVehicle::DestroyVehicle(Fraction fract) {
    // Set before the blast, so that a hit that the blast itself causes is turned away here and in
    // HitVehicle.
    if (std::exchange(dead, true)) return;
    Object& self = Self();
    Unmark(self);
    if (const auto* forSale = self.Get<PoliceCarForSale>()) {
        PoliceStationManager::instante->DestroyCar(*forSale);
    } else {
        GarageManager::instante->DestroyCar(self);
    }

    if (SquaredDistanceToPlayer(self.Position()) < Square(kShakeDistance)) ShakeCamera(kHeavyShake);
    HurtBystanders(fract);
    ThrowLooseBodies(self.Position(), explsRadius, kThrowStrength);
    ObjectPooler::instance->PlayEffect(PoolTags::kBigExpl, self.Position() + kUp);
    KillOccupants(fract);
    LeaveWreck();
    GameManager::instance->getInVehicle->SetActive(false);

    auto* despawner = self.Get<DestroyGameObject>();
    // Without a DestroyGameObject there is nothing to pool it, so it is destroyed even when
    // `destroyAfterCrash` is off.
    if (destroyAfterCrash || !despawner) {
        self.Destroy();
    } else {
        despawner->Leave();
    }
    // Gone at once, or it would share a step with its own wreck.
    self.SetActive(false);
}

void AIVehicle::HurtBystanders(Fraction fract) const {
    const Vec3 centre = Self().Position();
    for (const auto& person : FindBlastVictims(centre, explsRadius).people) {
        // Both distances are squared, as BlastFalloff gets them; a share of 0.5 makes 30 damage.
        const float share = BlastFalloff(DistanceSquared(person->Self().Position(), centre), Square(explsRadius));
        person->ExplosionHit(share * kBlastDamage, fract, StatesManager::ExplosFrom::Vehicle, true);
    }
}

void AIVehicle::KillOccupants(Fraction fract) {
    for (Object* occupant : OccupantsOf(Self())) {
        auto& person = occupant->Need<StatesManager>();
        // Detached first, or the body would vanish with the vehicle when DestroyVehicle removes
        // it.
        occupant->SetParent(nullptr);
        person.DeathInVehicle(person.isAI ? fract : Fraction::Enemy);
        if (!person.isAI) GoBackToPlayerCamera();
    }
}

void AIVehicle::LeaveWreck() const {
    if (!destrBody) return;
    InstantiateAt(destrBody, Self()).Need<Body>().AddForce(kUp * kWreckLift);
}

void AIVehicle::CheckWater() {
    const float waterLevel = GameManager::instance->waterLevel;
    const bool driven = vehicleStatus == VehicleStatus::AI || vehicleStatus == VehicleStatus::Player;
    if (inWater && driven && rb->WorldCentreOfMass().y < waterLevel) {
        for (const Object* occupant : OccupantsOf(Self())) {
            if (auto* player = occupant->Get<DriveVehicle>()) player->FastOut();
            if (auto* person = occupant->Get<AIManager>()) person->FastOut();
        }
    }

    // With the water at 0, the occupants leave once the centre of mass is below 0, and the vehicle
    // goes once its position is below -5, driven or not.
    if (Self().Position().y >= waterLevel - kSunkDepth) return;
    if (auto* arenaCar = Self().Get<ArenaCar>()) arenaCar->ArenaSpawn();
    if (auto* despawner = Self().Get<DestroyGameObject>()) despawner->Pooling();
}

}  // namespace Corvid
