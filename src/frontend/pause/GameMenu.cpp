/*
 * Opens and closes the pause menu and runs the game scene's offers of free and double money. The
 * time scale is shared by all of them: the menu stops it and starts it again, while the free-money
 * offer notes whether it was already stopped. Both offers end in ShowRewardedVideo, and the flags
 * in PlayerManager tell which of them the reward belongs to.
 */
#include "frontend/pause/GameMenu.h"

#include <fmt/core.h>

#include "core/minimap/Minimap.h"
#include "core/minimap/PinchOfZoom.h"
#include "core/progress/PlayerManager.h"
#include "core/progress/ProfileKeys.h"
#include "core/services/AudioManager.h"
#include "core/services/LoadingManager.h"
#include "core/services/Settings.h"
#include "frontend/ads/AdBreak.h"
#include "frontend/ads/AdsManager.h"
#include "frontend/services/AnalyticsEvent.h"
#include "frontend/services/RateGameTimer.h"
#include "frontend/services/SocialInstance.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/app/Application.h"
#include "platform/audio/Mixer.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "platform/services/Analytics.h"
#include "platform/services/Connectivity.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "population/police/PoliceManager.h"

namespace Corvid {
namespace {

void Click() {
    AudioManager::inst->Click();
}

bool IsMissionOn() {
    return RepeatMissionManager::inst && RepeatMissionManager::inst->missionOn;
}

// Saving on pause, the shop button and the shop icon all depend on this: no mission and no police
// stars.
bool IsPlayerFree() {
    return !IsMissionOn() && PoliceManager::inst->stars == 0;
}

// The stop panels are raised even where there is no hub to show an ad.
void ShowRewardedVideo() {
    if (AdsManager::Instance) AdsManager::Instance->ShowAdsReward();
    AdBreak::ShowStopPanels(true);
}

}  // namespace

bool GameMenu::IsOpen() {
    return inst && inst->menu_UI->IsActive();
}

void GameMenu::OnFrame() {
    if (shopIcon) shopIcon->SetActive(IsPlayerFree());
}

void GameMenu::MenuUp() {
    // The stored flag makes this event go out once, not at every opening.
    if (Store::GetInt(Keys::kMapBtn) == 0) {
        Store::SetInt(Keys::kMapBtn, 1);
        Analytics::Send(AnalyticsEvent::MAP_BUTTON);
    }
    textCubes->text = fmt::format("{} / 15", Store::GetInt(Keys::kTargetsFound));
    AudioManager::inst->PlayMenuMusic();
    Click();
    // MenuDown calls SFXVolumeInGame when the menu closes, which has to undo this silence.
    Mixer::SetLevel(MixerGroup::SFX, Mixer::kSilence);
    PlayerManager::inst->UpdateAmmo();
    if (IsPlayerFree()) PlayerManager::inst->Save(true);
    // At most one of the two buttons shows: the shop for a free player, refusal during a mission.
    // A player with stars but no mission gets neither.
    shopButton->SetActive(IsPlayerFree());
    refuseButton->SetActive(IsMissionOn());
    // Seen through either button while the menu fades in, were it left up.
    if (shopClosed) shopClosed->SetActive(!IsPlayerFree() && !IsMissionOn());
    Time::SetScale(0.0f);
    ScreenForMap();
    pinchOfZoom->DefaultPivot(bigCam->Need<Camera>());
    menu_UI->SetActive(true);
}

void GameMenu::ScreenForMap() {
    // The minimap is in its big-map state for a single picture. The camera is active just for
    // RenderNow, and the state must be switched back afterwards or the minimap would stay in it.
    Minimap::Inst()->ForBigMap(true);
    bigCam->SetActive(true);
    bigCam->Need<Camera>().RenderNow();
    bigCam->SetActive(false);
    Minimap::Inst()->ForBigMap(false);
}

void GameMenu::MenuDown() {
    Click();
    AudioManager::inst->ExitMenu();
    Time::SetScale(1.0f);
    TheOnly<Settings>()->SFXVolumeInGame();
    RateGameTimer::inst->StartRatePanel();
    menu_UI->SetActive(false);
}

void GameMenu::CheckVideo() {
    if (!check.IsRunning()) check = Start(CheckInternetConnection());
}

Routine GameMenu::CheckInternetConnection() {
    const Probe probe;
    co_await probe.Completed();
    // An offer that is already open has stopped time itself.
    if (panelADFree->IsActive()) co_return;
    // This must be read before the next line stops time, or it would be true in every case. Opened
    // over the pause menu the scale is 0 and the flag becomes true; opened during play at scale 1
    // it becomes false.
    PlayerManager::inst->freeMoneyFromMenu = Time::Scale() == 0.0f;
    Time::SetScale(0.0f);
    Click();
    ShowOffer(probe.IsOnline());
}

void GameMenu::FreeMoney() {
    Click();
    // Set before the video starts, so that the reward counts as free money and not as double
    // money.
    PlayerManager::inst->freeMoney = true;
    ShowRewardedVideo();
    panelADFree->SetActive(false);
}

void GameMenu::CloseFreePanel() {
    Click();
    // The flag is read and cleared in one step. If it was true, the pause menu is still open
    // underneath and time stays stopped; if false, play resumes at 1.
    if (!std::exchange(PlayerManager::inst->freeMoneyFromMenu, false)) Time::SetScale(1.0f);
    panelADFree->SetActive(false);
}

void GameMenu::WatchAD() {
    // A free-money video that never reported its end has left these set: this one would pay 200 and leave time stopped.
    PlayerManager::inst->freeMoney = PlayerManager::inst->freeMoneyFromMenu = false;
    ShowRewardedVideo();
    PlayerManager::inst->panelAD->SetActive(false);
}

void GameMenu::CloseAD() {
    Click();
    PlayerManager::inst->panelAD->SetActive(false);
    AdBreak::RestartTime();
}

void GameMenu::OpenExitMenu(bool exit) {
    Click();
    textExit->text = exit ? "Exit" : "Main Menu";
    // One panel serves both questions, so exactly one of the two buttons is active: quitting for
    // true, the main menu for false.
    exitBtn->SetActive(exit);
    menuBtn->SetActive(!exit);
    exitPanel->SetActive(true);
}

void GameMenu::Exit() {
    Application::Quit();
}

void GameMenu::MainMenu() {
    // The pause left the scale at 0, and the main menu's movements run on game time, so it is put
    // back before leaving.
    Time::SetScale(1.0f);
    LoadingManager::LoadScene(SceneIndex::kMainMenu);
}

void GameMenu::OpenAchiv() {
    Click();
    if (SocialInstance::Instance) SocialInstance::Instance->ShowAchievements();
}

void GameMenu::OpenLeadBoard() {
    Click();
    if (SocialInstance::Instance) SocialInstance::Instance->ShowLeaderboards();
}

}  // namespace Corvid
