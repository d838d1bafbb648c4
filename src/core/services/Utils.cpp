/*
 * Gives buttons one-call access to scene loading, ads, analytics, the store page and quitting.
 * Calls that concern ads check AdsManager::Instance first, so a scene without one still loads the
 * next.
 */
#include "core/services/Utils.h"

#include "core/progress/ProfileKeys.h"
#include "frontend/ads/AdsManager.h"
#include "platform/app/Application.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Analytics.h"
#include "platform/store/Store.h"

namespace Corvid {
namespace {

constexpr float kLoadDelay = 5.0f;  ///< Seconds.
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=city.corvid.game";

}  // namespace

void Utils::LoadScene(std::string name) {
    if (AdsManager::Instance) AdsManager::Instance->ShowAds(Location::Loading);
    Start(LoadSceneWithDelay(std::move(name)), "LoadSceneWithDelay");
}

// Takes the name by value, since the routine outlives the call that started it.
Routine Utils::LoadSceneWithDelay(std::string name) {
    // Counted in game time, so the wait stands still while an ad holds the time scale at zero.
    co_await GameSeconds(kLoadDelay);
    Scenes::Load(name);
}

void Utils::RateGame() {
    if (!AdsManager::Instance || AdsManager::Instance->market != Market::GooglePlay) return;
    Store::SetInt(Keys::kRate, 1);
    OpenGameUrl();
}

void Utils::OpenUrl(std::string_view url) {
    Application::OpenUrl(url);
}

void Utils::OpenGameUrl() {
    OpenUrl(kStorePage);
}

void Utils::Analytics(std::string_view name) {
    Platform::Analytics::Send(name);
}

void Utils::ShowAds(int num) {
    if (AdsManager::Instance) AdsManager::Instance->ShowAds(num);
}

void Utils::Quit() {
    Application::Quit();
}

}  // namespace Corvid
