/*
 * Handles the main menu's buttons: play, quit, social screens, privacy answers and the free-money
 * video. Money lives in the Store, and the label is rewritten from it at the start and after each
 * change. The free video goes from CheckVideo through the offer panel to FreeMoneyButton, and
 * FreeMoney pays once it has been earned.
 */
#include "frontend/menu/MenuManager.h"

#include "core/hub/GameManager.h"
#include "core/progress/Counting.h"
#include "core/progress/PlayerManager.h"
#include "core/progress/ProfileKeys.h"
#include "core/services/LoadingManager.h"
#include "frontend/ads/AdsManager.h"
#include "frontend/menu/NewGame.h"
#include "frontend/services/SocialInstance.h"
#include "frontend/shop/GunShopMenu.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Find.h"
#include "platform/services/Connectivity.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"

namespace Corvid::MainMenu {

void MenuManager::OnCreate() {
    inst = this;
    // The outfit is used as an index into skines, so an empty list has to be skipped.
    if (!skines.empty()) ChangeMaterial(skines[WornOutfit(static_cast<int>(skines.size()))]);
    money->text = std::to_string(Store::GetInt(Keys::kMoney));
    const bool begun = Store::GetInt(Keys::kFirstPlay) != 0;
    buttonText->text = begun ? "Continue" : "New Game";
    newGame->SetActive(begun);
}

void MenuManager::Continue() {
    Click();
    LoadingManager::LoadScene(SceneIndex::kGame);
}

void MenuManager::NewGame() {
    // The reset comes before the load so that the game scene finds the fresh values in the Store.
    ResetProfile(*rm);
    LoadingManager::LoadScene(SceneIndex::kGame);
}

void MenuManager::Exit() {
    Click();
    Application::Quit();
}

void MenuManager::OpenAchiv() {
    Click();
    if (SocialInstance::Instance) SocialInstance::Instance->ShowAchievements();
}

void MenuManager::OpenLeadBoard() {
    Click();
    if (SocialInstance::Instance) SocialInstance::Instance->ShowLeaderboards();
}

void MenuManager::CheckVideo() {
    // Further presses are ignored while a probe is still running.
    if (!check.IsRunning()) check = Start(CheckInternetConnection());
}

Routine MenuManager::CheckInternetConnection() {
    const Probe probe;
    co_await probe.Completed();
    Click();
    ShowOffer(probe.IsOnline());
}

void MenuManager::FreeMoneyButton() {
    Click();
    // ShowAdsReward leaves the stop panel to its caller, so it is raised here.
    stopPanel->SetActive(true);
    AdsManager::Instance->ShowAdsReward();
}

void MenuManager::FreeMoney() {
    ChangeMoney(AdsManager::kFreeMoney);
    // ChangeMoney has already stored the new sum, so the shop reads the amount with the reward
    // included.
    TheOnly<GunShopMenu>()->ShowMoney(Store::GetInt(Keys::kMoney));
    panelADFree->SetActive(false);
}

void MenuManager::Answer(bool consent) {
    // No network is told here; ScreenFader::OnStart reads the value back.
    Store::SetInt(Keys::kConsent, consent ? 1 : 0);
    privacyPanel->SetActive(false);
    Click();
}

void MenuManager::Click() {
    click->Play();
}

void MenuManager::ChangeMoney(int value) {
    click->PlayOneShot(coins);
    const int sum = AddToCount(Store::GetInt(Keys::kMoney), value);
    Store::SetInt(Keys::kMoney, sum);
    money->text = std::to_string(sum);
}

void MenuManager::ChangeMaterial(const MaterialPtr& material) {
    if (!skines.empty()) smr->material = material;
}

void MenuManager::CurrentIcon(bool tips, Object& tr) {
    PutMarkerOn(*(tips ? tipsTarget : itemsTarget), tr);
}

}  // namespace Corvid::MainMenu
