/*
 * Decides when a start point may be taken, and by whom: a player on foot, a car that has stopped
 * inside, or a helicopter. IsOnOffer guards all three ways in. The first two lead to Begin, which
 * saves if asked to and then runs the dialogue or the end action. A helicopter skips both save and
 * dialogue, and is remembered until it has flown far enough away.
 */
#include "missions/start/Mission.h"

#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/jobs/MissionController.h"
#include "missions/start/DialogeSystem.h"
#include "missions/start/MissionDialogManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Find.h"
#include "population/police/PoliceManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/craft/HelicopterController.h"

namespace Corvid {
namespace {

// Compared with a squared length, so a car counts as stopped below a speed of about 3.16.
constexpr float kStoppedSpeedSquared = 10.0f;

bool IsFlownByPlayer(const Object& vehicle) {
    return vehicle.Get<HelicopterController>() && GameManager::instance->player->IsWithin(vehicle);
}

}  // namespace

bool Mission::IsOnOffer() const {
    const Ref<MissionDialogManager> panels = TheOnly<MissionDialogManager>();
    // A fare or a crate under way would be dropped where it stands: the point waits until the job is done.
    const bool working = MissionController::inst && MissionController::inst->missionInProgress;
    // A time scale of zero means that the game is stopped, as it is after a helicopter's offer.
    return !cantTake && Time::Scale() != 0.0f && !RepeatMissionManager::inst->missionOn && !working &&
           !DialogeSystem::inst->IsOpen() && !(panels && panels->IsOpen()) && !PlayerManager::inst->IsEndingPlay();
}

void Mission::OnTriggerEnter(Collider& other) {
    if (!IsOnOffer()) return;
    // A flown helicopter ends in this branch even if it was offered the point before, so it never
    // goes on to the ones below.
    if (inHeli && IsFlownByPlayer(other.Self().Root())) {
        OfferToHelicopter(other.Self().Root());
    } else if (IsPlayer(other) && !withStars && PoliceManager::inst->stars > 0) {
        PlayerManager::inst->TextMessage(timeMes, textMes, true);
    } else if (IsPlayer(other)) {
        Begin();
    }
}

void Mission::OnTriggerStay(Collider& other) {
    const AIVehicle* car = inCar && !done ? PlayerVehicleOf(other) : nullptr;
    if (!car || !IsOnOffer()) return;
    // withStars is not asked here: a wanted player in a car is turned away in either case.
    if (PoliceManager::inst->stars > 0) {
        PlayerManager::inst->TextMessage(timeMes, textMes, false);
        return;
    }
    Body& body = car->Self().Need<Body>();
    // The first step with a car only records its body, so the point fires on the second step at
    // the earliest, and only once the car is slow enough.
    if (std::exchange(rb, body) != &body || body.Velocity().LengthSquared() >= kStoppedSpeedSquared) return;

    // Keeps later steps from firing again while the car stands here, until InitTrig clears it.
    done = true;
    if (outCar && fastOut) GameManager::instance->player->Need<DriveVehicle>().FastOut();
    if (outCar && !fastOut) GameManager::instance->GetInOut(GameManager::LeaveCar);
    Begin();
}

void Mission::OfferToHelicopter(Object& vehicle) {
    if (!inHeli || offered_ == &vehicle || !IsOnOffer() || !IsFlownByPlayer(vehicle)) return;
    offered_ = vehicle;
    // Time stops only after IsOnOffer has been asked, since that refuses everything at scale zero.
    // Closing the mission panel sets the scale back to one.
    Time::SetScale(0.0f);
    endDial->Something();
}

void Mission::ForgetHelicopterFartherThan(float metres) {
    // Height is left out, so climbing straight up does not count as leaving. Both sides are
    // squares: a reach of 30 is compared as 900.
    if (offered_ && DistanceSquared(offered_->Position().WithY(0.0f), Self().Position().WithY(0.0f)) > Square(metres))
        offered_ = nullptr;
}

void HelicopterLanding::OnTriggerEnter(Collider& other) {
    if (mission) mission->OfferToHelicopter(other.Self().Root());
}

void HelicopterLanding::OnFrame() {
    if (mission) mission->ForgetHelicopterFartherThan(reach);
}

void Mission::Begin() {
    if (save) PlayerManager::inst->MissionSave();
    if (dialoge) {
        DialogeSystem::inst->StartDialoge(dialoge);
    } else {
        endDial->Something();
    }
}

}  // namespace Corvid
