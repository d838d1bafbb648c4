/*
 * Runs the three endings of a life or a mission: death, success and refusal. Each is a coroutine
 * that fades to black, puts the player and the world in order behind it and then hands the game
 * back. Success and refusal share outcomeIE, so one excludes the other; a death waits for an
 * outcome under way, and a refusal stops a death. They also share the time scale: while it is 0,
 * only waits by real time pass, and a wait by the game's clock holds until a panel's choice sets
 * time going.
 */
#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hud/AnimationWeapon.h"
#include "core/minimap/Minimap.h"
#include "core/pickups/Item.h"
#include "core/player/InputHandler.h"
#include "core/progress/Counting.h"
#include "core/progress/PlayerManager.h"
#include "core/services/AudioManager.h"
#include "frontend/ads/AdsManager.h"
#include "frontend/pause/GameMenu.h"
#include "frontend/services/RateGameTimer.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/jobs/MissionController.h"
#include "missions/start/DialogeSystem.h"
#include "missions/start/QueueMissions.h"
#include "platform/base/Log.h"
#include "platform/scene/Find.h"
#include "platform/services/Connectivity.h"
#include "population/gangs/BandManager.h"
#include "population/partner/PartnerManager.h"
#include "population/police/PoliceManager.h"
#include "population/pools/CreateAI.h"
#include "population/pools/DestroyGameObject.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

constexpr int kDeathFine = 150;
constexpr float kBannerTime = 2.0f;  ///< Seconds.
constexpr float kSlowFade = 1.0f;

/// Lasts for as long as a panel or an ad holds the game's time.
Wait UntilTimeRuns() {
    return GameSeconds(0.01f);
}

bool HasVideo() {
    return AdsManager::Instance && AdsManager::Instance->CheckVideo();
}

Routine ShowDeathAd() {
    if (!HasVideo()) co_return;
    AdsManager::Instance->ShowAds(Location::Death);
    co_await UntilTimeRuns();
}

void BringPartnerBack() {
    if (PartnerManager::inst) PartnerManager::inst->AddPartner();
}

}  // namespace

void PlayerManager::Death(bool hideMesh) {
    if (!deathIE.IsRunning()) deathIE = Start(DeathIE(hideMesh));
}

Routine PlayerManager::DeathIE(bool hideMesh) {
    // A success or refusal that is under way finishes first, and may well bring him back to life.
    if (outcomeIE.IsRunning()) {
        co_await outcomeIE;
        if (!player->states.isDead) co_return;
    }
    GameManager& hub = *GameManager::instance;
    RepeatMissionManager& director = *RepeatMissionManager::inst;
    hub.OffGUI();
    CreateAI::inst->CreateObjects(false);
    if (hideMesh) ShowMeshes(false);
    co_await AnnounceDeath();
    // A BlackPanel fade still running would fight with this one over the alpha.
    bp.Stop();
    // By the game's clock, so a pause holds this fade, unlike those of the other endings.
    co_await Fade(true, kFadeTime, Time::Delta);

    ResetPlayer();
    if (saveID != -1) hub.TeleportPlayer(saveID);
    // Read before Init, which clears `missionOn`.
    const bool retry = director.missionOn;
    if (retry) {
        director.MisObjsClear();
        Init(false, true);
    } else {
        TakeMoney(-kDeathFine);
        // The profile has to hold a living player before Init reads it back, so health is filled
        // up before Save. The fine is already stored by TakeMoney.
        player->curHealth = player->maxHealth;
        Save(false);
        Init(true, false);
        CreateAI::inst->CreateObjects(true);
    }
    BringPartnerBack();

    // He is alive again from here on, and a new death must count.
    deathIE = {};
    co_await ShowDeathAd();
    if (retry) {
        director.StartMission(director.currentMission);
    } else {
        BlackPanel(false);
    }
}

Routine PlayerManager::AnnounceDeath() {
    if (DialogeSystem::inst) DialogeSystem::inst->Dismiss();
    if (!RepeatMissionManager::inst->missionOn) {
        MassiveText("Wasted");
        MissionController::inst->MissionFailed(0.0f);
        co_await GameSeconds(kBannerTime);
        co_return;
    }
    MassiveText("Mission\nFailed");
    AudioManager::inst->ActionSound(clipLose, 1.0f);
    RepeatMissionManager::inst->StopMission();
    StopMes();
    co_await GameSeconds(kBannerTime);
    // Stopped time holds the wait below, and with it the whole death, until RepeatMis sets the
    // scale back to 1 or RefuseMission stops the routine.
    Time::SetScale(0.0f);
    repeatPanel->SetActive(true);
    co_await UntilTimeRuns();
}

void PlayerManager::RepeatMis() {
    AudioManager::inst->Click();
    repeatPanel->SetActive(false);
    Time::SetScale(1.0f);
}

// Time stays stopped here; RefuseMissionIE lets it run again once the world is restored.
void PlayerManager::StopDeath() {
    AudioManager::inst->Click();
    RefuseMission();
}

void PlayerManager::MissionSuccess(int reward, RepeatMissions mission, int id, Object* point, Object& carPoint,
                                   bool outCar) {
    // A second success during an ending is dropped, so a reward is not paid twice.
    if (!outcomeIE.IsRunning()) outcomeIE = Start(MissionSuccessIE({reward, mission, id, point, carPoint, outCar}));
}

void PlayerManager::FastSuccess() {
    MissionSuccess(0, RepeatMissions::None, 0, GameManager::instance->savePoints.at(0).Get(), *respOurCar, true);
}

Routine PlayerManager::MissionSuccessIE(Success success) {
    const Probe connection;  // answered while the banner is up
    ShowBanner(*massiveText, "Mission\nsuccess");
    AudioManager::inst->ActionSound(clipWin, 1.0f);
    // From here to the end of the sequence the game stands still, which is why its waits are in
    // real seconds.
    Time::SetScale(0.0f);
    co_await RealSeconds(kBannerTime);
    co_await OfferDoubleMoney(connection);

    // The exchange clears the flag, so the next mission is not doubled as well. A reward of 500
    // becomes 1000, and the sum stops at the largest int.
    if (std::exchange(doubleMoney, false)) success.reward = AddToCount(success.reward, success.reward);
    ShowBanner(*rewardText, fmt::format("+ {} $", success.reward));
    co_await RealSeconds(kBannerTime);
    co_await Fade(true, kFadeTime);

    massiveText->SetActive(false);
    rewardText->SetActive(false);
    // Done while the screen is black, so that the teleport and the change of population are not
    // seen.
    RestoreWorldAfter(success);
    co_await RealSeconds(0.1f);
    // Time is still stopped, so the message makes its sound and slides up only after the scale
    // returns to 1 below.
    Save(true);
    co_await RealSeconds(kFadeTime);

    Time::SetScale(1.0f);
    co_await Fade(false, kSlowFade);
    RateGameTimer::inst->StartRatePanel();
}

Routine PlayerManager::OfferDoubleMoney(Probe connection) {
    co_await connection.Completed();
    if (!connection.IsOnline() || !HasVideo()) co_return;
    panelAD->SetActive(true);
    // The caller has stopped time, so this lasts until the offer is answered and time runs. The
    // scale then goes back to 0 for the rest of the success sequence.
    co_await UntilTimeRuns();
    Time::SetScale(0.0f);
}

void PlayerManager::RestoreWorldAfter(const Success& success) {
    GameManager& hub = *GameManager::instance;
    RepeatMissionManager& director = *RepeatMissionManager::inst;
    // A player who is to be moved cannot stay in a seat, whatever the mission expected.
    if (success.outCar || success.point) LeaveVehicle();
    if (success.point) hub.TeleportPlayer(*success.point);

    // The old population goes before CreateObjects(true) lets a new one appear.
    DestroingObjects(false);
    director.MisObjsClear();
    director.missionOn = director.second = false;
    AudioManager::inst->StopMisMusic();
    CreateAI::inst->CreateObjects(true);
    BandManager::Instance()->Enable();
    PoliceManager::inst->ClearStars();
    PoliceManager::inst->canStars = true;

    TakeMoney(success.reward);
    MinimapIcons();
    RestockWorld(*success.carPoint);
    TheOnly<QueueMissions>()->CheckQueue(success.mission, success.id);
    hub.OnMissions(success.mission, success.id);
    BringPartnerBack();
    hub.Fog(false);
}

void PlayerManager::RefuseMission() {
    // Without a mission there is nothing to refuse, and an ending under way is left to finish.
    if (outcomeIE.IsRunning() || !RepeatMissionManager::inst->missionOn) return;
    // The death may be waiting at the repeat panel. Once it is stopped, the panel has to be taken
    // down here.
    deathIE.Stop();
    repeatPanel->SetActive(false);
    // At once, so that the mission cannot be won or move on during the fade.
    RepeatMissionManager::inst->StopMission();
    outcomeIE = Start(RefuseMissionIE());
}

Routine PlayerManager::RefuseMissionIE() {
    GameManager& hub = *GameManager::instance;
    RepeatMissionManager& director = *RepeatMissionManager::inst;
    bp.Stop();
    // Real time, since the repeat panel may have left the scale at 0.
    co_await Fade(true, kFadeTime);

    director.missionOn = director.second = false;
    StopMes();
    massiveText->SetActive(false);
    // Comes before Init, so that the figures from the snapshot are laid over a freshly reset
    // player and not wiped by the reset.
    ResetPlayer();
    director.MisObjsClear();
    TheOnly<GameMenu>()->MenuDown();

    // Health, armor and weapons return to what they were when the snapshot was written; the world
    // is not set up by Init but by the steps below.
    Init(false, true);
    CreateAI::inst->CreateObjects(true);
    PoliceManager::inst->canStars = true;
    MinimapIcons();
    hub.OnMissions(RepeatMissions::None, -1);
    hub.TeleportPlayer(*director.currentMission.playerPos);
    RestockWorld(*director.currentMission.carPos);
    BringPartnerBack();

    // Has to precede the ad: ShowDeathAd ends with a wait by the game's clock, which would not
    // pass at a scale of 0.
    Time::SetScale(1.0f);
    co_await ShowDeathAd();
    co_await Fade(false, kSlowFade);
}

void PlayerManager::LeaveVehicle() {
    if (player->curState != CharState::car) return;
    player->Self().Need<DriveVehicle>().FastOut();
    if (PartnerManager::inst) PartnerManager::inst->FastOut();
}

/// Puts the player back on his feet, in an empty and quiet world.
void PlayerManager::ResetPlayer() {
    GameManager& hub = *GameManager::instance;
    // He leaves the seat before DriveVehicle and the player are initialised again, because FastOut
    // depends on the state still being `car`.
    LeaveVehicle();
    PoliceManager::inst->ClearStars();
    player->Self().Need<DriveVehicle>().Init();
    player->Init();
    // Undoes the hiding that Death may have asked for.
    ShowMeshes(true);

    hub.ReInit();
    hub.Fog(false);
    hub.playerCamera->ReInit();
    ih->ReInit();
    AnimationWeapon::inst->ReInit();
    Minimap::Inst()->RemoveAll();
    DestroingObjects(true);
    AudioManager::inst->StopMisMusic();
}

void PlayerManager::ShowMeshes(bool show) {
    for (const auto& mesh : hideMeshes) mesh->SetActive(show);
}

// Sweeps up whatever is in the scene at the time of the call, so it has to run before new
// population is allowed, as in both ResetPlayer's and RestoreWorldAfter's sequences.
void PlayerManager::DestroingObjects(bool /*all*/) {
    for (DestroyGameObject* despawner : FindAllByType<DestroyGameObject>()) {
        if (despawner->IsLive()) despawner->Pooling();
    }
    for (Item* item : FindAllByType<Item>()) item->NeedDestroy();
}

}  // namespace Corvid
