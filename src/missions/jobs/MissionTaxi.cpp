/*
 * Fills in the taxi job with a passenger from the pool. He waits at the pickup, gets in on Load,
 * and is released by Deactivate, whether the job was finished or cancelled. The Passenger
 * component watches him every frame and fails the job if he dies or runs.
 */
#include "missions/jobs/MissionTaxi.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "frontend/services/Achievements.h"
#include "frontend/services/AnalyticsEvent.h"
#include "missions/jobs/MissionController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/services/Analytics.h"
#include "population/people/AIManager.h"
#include "population/pools/DestroyGameObject.h"
#include "vehicles/car/CarPhysics.h"

namespace Corvid {
namespace {

// The player's root object is the car while he sits in one, and need not be a car otherwise.
Object& Taxi() {
    return GameManager::instance->player->Root();
}

}  // namespace

void MissionTaxi::InitPassenger() {
    passengerSeated = false;
    passenger = PoolerForAI::instance->TakeFromPool(PoolObjs::humans, passengerGetPoint->Position(),
                                                    passengerGetPoint->Rotation());
    passenger->Need<NavAgent>().Warp(passengerGetPoint->Position());
    passenger->Need<AIManager>().InitTaxi();
    passenger->Add<Passenger>();
}

void MissionTaxi::Load() {
    passengerSeated = true;
    Taxi().Need<CarPhysics>().LongBrake();
    passenger->Need<AIManager>().TaxiComponent(Taxi());
}

/// The board then ends the job, and Deactivate lets him out.
void MissionTaxi::Unload() {
    Unlock(GPGSIds::achievement_taxi_driver);
    Analytics::Send(AnalyticsEvent::TAXI_COMPLETE);
    // He hands the taxi back once he is out, which one who has already left could not do.
    if (passenger->Need<AIManager>().onTaxi) Taxi().Need<CarPhysics>().LongBrake();
}

void MissionTaxi::Deactivate() {
    const Ref<Object> leaving = std::exchange(passenger, {});
    passengerSeated = false;
    if (!leaving) return;
    // Disabling it also destroys it, so he leaves without a watcher that could fail a later job.
    if (auto* watcher = leaving->Get<Passenger>()) watcher->SetEnabled(false);

    auto& person = leaving->Need<AIManager>();
    person.dgo->SetEnabled(true);
    // On foot he walks off, unless he is already afraid. In the taxi he is told to get out if
    // alive; a dead man can't, so control of the car is given back here.
    if (!person.onTaxi) {
        if (!person.fear) person.ChangeAIState(AIStates::walkAway);
    } else if (!person.states->states.isDead) {
        person.getOut = true;
    } else if (auto* taxi = Taxi().Get<CarPhysics>()) {
        taxi->SetCanControl(true);
    }
}

void Passenger::OnFrame() {
    const auto& aim = Self().Need<AIManager>();
    if (aim.states->states.isDead || aim.aiState == AIStates::run) {
        // This reaches Deactivate, which disables the component, so one passenger fails the job
        // once.
        MissionController::inst->MissionFailed(MissionController::kFailureCooldown);
    }
}

}  // namespace Corvid
