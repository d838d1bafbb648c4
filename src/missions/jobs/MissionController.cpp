/*
 * Offers, runs and ends the jobs. While the player sits in a suitable car, ShowStartMission shows
 * either the start button or the remaining cooldown; StartMission activates the matching job
 * object. Presses of the action button go to that object, and it sends MissionComplete back when
 * it has delivered. Success, failure and leaving the car all end in DisableCurMission, which hides
 * the job's widgets and objects again.
 */
#include "missions/jobs/MissionController.h"

#include "core/hub/ClockText.h"
#include "core/hub/GameManager.h"
#include "core/minimap/NavigationArrow.h"
#include "core/progress/PlayerManager.h"
#include "core/services/AudioManager.h"
#include "frontend/ads/AdsManager.h"
#include "frontend/services/AnalyticsEvent.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/route/CarLine.h"
#include "platform/base/Log.h"
#include "platform/physics/Physics.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "population/police/PoliceManager.h"
#include "vehicles/car/CarPhysics.h"

namespace Corvid {
namespace {

constexpr float kMoneyPerMetre = 4.0f;
constexpr float kSuccessCooldown = 15.0f;  ///< Seconds.
constexpr float kMessageTime = 4.0f;

}  // namespace

void MissionController::OnCreate() {
    inst = this;
    if (!startImage) startImage = btnStartMission->Get<Image>();
    // No job is running yet, so this only brings the arrow, widgets, job objects and parking place
    // to their idle state.
    DisableCurMission(false);
}

void MissionController::OnFrame() {
    timer = MoveTowards(timer, 0.0f, Time::RealDelta());
}

void MissionController::OnMessage(const Message& message) {
    if (message.name == "MissionComplete") MissionComplete(message.value);
}

void MissionController::ShowStartMission(bool show, const AIVehicle& car) {
    if (car.vehicleType == VehicleType::None || RepeatMissionManager::inst->missionOn) return;
    if (missionInProgress) {
        // Leaving the car cancels the job but leaves the cooldown timer as it is.
        if (!show) DisableCurMission(true);
        return;
    }
    vehicleType = car.vehicleType;
    startImage->sprite = vehicleType == VehicleType::Taxi ? taxiS : cargoS;
    // At most one of the two shows: the button at 0 seconds, the clock at 12, and neither without
    // show.
    btnStartMission->SetActive(show && timer <= 0.0f);
    timerObj->SetActive(show && timer > 0.0f);
    Ref<Text>(timerObj->GetInChildren<Text>())->text = ClockText(timer);
}

void MissionController::StartMission() {
    if (missionInProgress) return;
    if (PoliceManager::inst->stars > 0) {
        PlayerManager::inst->TextMessage(kMessageTime, "Lose your police tail", false);
        return;
    }
    GameManager::instance->OnOffGarage(false);
    missionInProgress = true;
    // This must come before the job is activated: Job::Reset draws the route line, and clearing
    // the widgets afterwards would wipe it.
    DisableMissionGui();

    const bool cargo = vehicleType == VehicleType::Cargo;
    Analytics::Send(cargo ? AnalyticsEvent::CARGO_START : AnalyticsEvent::TAXI_START);
    PlayerManager::inst->TextMessage(kMessageTime, cargo ? "Take the cargo" : "Take the passenger", true);
    currentMission = cargo ? missionCargo : missionTaxi;
    currentMission->SetActive(true);
}

void MissionController::PlayerCarInPlace(const Object& playerCar) {
    playerCar.Need<CarPhysics>().ShortBrake();
    btnAction->SetActive(true);
}

void MissionController::PlayerOutOfPlace() {
    btnAction->SetActive(false);
}

void MissionController::OnBtnAction() {
    if (!currentMission) return;
    AudioManager::inst->ActionSound(hornClip, 1.0f);
    currentMission->Send("OnBtnAction");
}

void MissionController::MissionComplete(float distance) {
    // A second report for the same job finds none in progress and pays nothing.
    if (!missionInProgress) return;
    // The fraction is dropped: 253.4 metres come to 1013.6 and pay 1013.
    const int reward = TruncateToInt(distance * kMoneyPerMetre);
    PlayerManager::inst->TextMessage(kMessageTime, fmt::format("Mission complete, {}$", reward), true);
    PlayerManager::inst->TakeMoney(reward);
    timer = kSuccessCooldown;
    DisableCurMission(false);
    GameManager::instance->OnOffGarage(true);
    if (AdsManager::Instance && AdsManager::Instance->CheckVideo()) AdsManager::Instance->ShowAds(Location::MainMenu);
}

void MissionController::MissionFailed(float time) {
    // With no job running there is nothing to cancel, and no cooldown is set.
    if (!missionInProgress) {
        DisableMissionGui();
        return;
    }
    timer = time;
    DisableCurMission(true);
}

void MissionController::DisableCurMission(bool cancel) {
    missionInProgress = false;
    // OnCreate comes through here too, when the arrow may not exist yet.
    if (NavigationArrow::inst) NavigationArrow::inst->RotateOnOff(nullptr, false);
    // The field is emptied before the message goes out, so a nested call would find no job to end.
    // The job hears of it while its object is still active; DisableAllMissions switches it off
    // afterwards.
    if (const Ref<Object> job = std::exchange(currentMission, {})) {
        job->Send("Deactivate");
        if (cancel) PlayerManager::inst->TextMessage(kMessageTime, "Mission canceled", true);
    }
    DisableAllMissions();
    stopPlace->SetActive(false);
    DisableMissionGui();
}

void MissionController::DisableAllMissions() {
    missionTaxi->SetActive(false);
    missionCargo->SetActive(false);
}

void MissionController::DisableMissionGui() {
    for (const auto& widget : {btnStartMission, btnAction, timerObj}) widget->SetActive(false);
    carLine->Clear();
}

Vec3 MissionController::CheckGround(Vec3 pos) {
    const auto ground = Physics::Raycast(pos, -kUp, kInfinity);
    return ground ? ground->point : kZero;
}

}  // namespace Corvid
