/*
 * Chooses among three ad networks and limits how often interstitials appear. Init sets the
 * networks up; ShowAds for a place then checks the timer and the switches before it tries the
 * networks in turn, from the one that curAdsId names. A network that shows an ad names its
 * successor, which spreads the turns. Rewarded videos rotate in the same way under curAdsV4VCId,
 * but neither wait for the timer nor reset it. AdBreak handles the stop panels and lets the game
 * run again.
 */
#include "frontend/ads/AdsManager.h"

#include <array>

#include "frontend/ads/AdBreak.h"
#include "frontend/services/SocialInstance.h"
#include "platform/base/Log.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"

namespace Corvid {
namespace {

constexpr float kFirstDelay = 9.0f;      ///< Seconds of game time without an interstitial after the start.
constexpr float kLumenLeastTime = 5.0f;  ///< Real seconds before the engine's network is asked whether it is done.

using Show = bool (AdsManager::*)();

/// Tries each of `shows`, which are in the order of Ads, going round from `first`.
bool Rotate(AdsManager& hub, Ads first, const std::array<Show, 3>& shows) {
    // With `first` at 2 the order is 2, 0, 1. The attempts end at the first network that shows
    // something, so one call brings up one ad at most.
    for (std::size_t i = 0; i < shows.size(); ++i) {
        if ((hub.*shows[(static_cast<std::size_t>(first) + i) % shows.size()])()) return true;
    }
    return false;
}

}  // namespace

void AdsManager::OnCreate() {
    // The first manager outlives scene loads, so one that comes with a later scene removes itself
    // and leaves Instance alone.
    if (Instance) {
        Self().SetActive(false);
        Self().Destroy();
        return;
    }
    Instance = this;
    Scenes::KeepAcrossLoads(Self());
}

void AdsManager::OnFrame() {
    // Stops at exactly zero, which ShowAds relies on when it compares with 0.0f.
    timeToShowAdsDelay = std::max(timeToShowAdsDelay - Time::Delta(), 0.0f);
}

void AdsManager::Init(bool g) {
    Services& services = Services::Get();
    if (market == Market::GooglePlay) TheOnly<SocialInstance>()->Init();
    // Without consent this network is not even initialised here, while the other two are told of
    // the choice.
    if (g && UsesLumenAds()) {
        services.lumenAds.consent = true;
        services.lumenAds.Initialise();
    }
    InitAdColony(g);
    timeToShowAdsDelay = kFirstDelay;
    // Set before the caches are filled, so that those requests already follow it.
    services.chartboost.dataCollectionAllowed = g;
    CacheRewarded();
    CacheInterstitial();
}

void AdsManager::InitAdColony(bool consent) {
    adcolony = std::array{adcolony_GP, adcolony_Amazon, adcolony_AppStore}[static_cast<int>(market)];
    // A market without an app id gets no handlers and no requests.
    if (adcolony.appId.empty()) return;
    std::vector zones{adcolony.zone};
    if (!adcolony.zoneV4VC.empty()) zones.push_back(adcolony.zoneV4VC);

    AdColony& network = Services::Get().adColony;
    network.Configure(zones, consent);
    // The handlers are in place before the first request, so that no answer is missed.
    network.onLoaded.Add(this, &AdsManager::OnAdColonyLoaded);
    network.onExpiring.Add(this, &AdsManager::OnAdColonyExpiring);
    network.onClosed.Add(this, &AdsManager::OnAdColonyClosed);
    network.onRewardGranted.Add(this, &AdsManager::OnAdColonyReward);
    for (const std::string& zone : zones) network.Request(zone);
}

bool AdsManager::ShowAds(Location loc) {
    // Indexed by Location, so the switches must keep that enum's order.
    const bool allowed[] = {adsInMainMenu, adsInGarage, adsInLoading, adsAtPause, adsAtMissionEnd, adsInGame};
    if (timeToShowAdsDelay != 0.0f || !allowed[static_cast<int>(loc)]) return false;
    if (loc != Location::Pause && loc != Location::InGame) return ShowThreeAdsType();
    // Pause and InGame ask Chartboost alone, without stop panels or a halted clock.
    Services::Get().chartboost.Show(AdKind::Interstitial);
    ResetAdsTimer(true);
    return true;
}

// Skips the timer and the place switches, and does nothing for a number outside 0 to 5. The order
// is not that of Ads: 1 is Chartboost here.
void AdsManager::ShowAds(int num) {
    constexpr std::array kShows{&AdsManager::ShowLumenAd,          &AdsManager::ShowChartboost,
                                &AdsManager::ShowADColony,         &AdsManager::ShowLumenReward,
                                &AdsManager::ShowChartboostReward, &AdsManager::ShowAdColonyReward};
    if (num >= 0 && num < std::ssize(kShows)) (this->*kShows[num])();
}

bool AdsManager::ShowThreeAdsType() {
    const bool shown =
        Rotate(*this, curAdsId, {&AdsManager::ShowLumenAd, &AdsManager::ShowADColony, &AdsManager::ShowChartboost});
    if (!shown) Log::Debug("No Ads, sorry");
    return shown;
}

bool AdsManager::ShowLumenAd() {
    LumenAds& network = Services::Get().lumenAds;
    if (!UsesLumenAds() || !network.IsReady()) return false;
    Log::Debug("LU");
    StopForInterstitial(Ads::AdColony);
    network.Show(lumenadsDefaultZone);
    Start(CheckAdsIE());
    return true;
}

Routine AdsManager::CheckAdsIE() {
    // Real seconds, because StopForInterstitial has halted game time and a wait in game seconds
    // would not end. The panels stay at least this long, even if the ad closes sooner.
    co_await RealSeconds(kLumenLeastTime);
    while (Services::Get().lumenAds.IsShowing()) co_await NextFrame();
    Log::Debug("LU_DOWN");
    AdBreak::End();
}

bool AdsManager::ShowChartboost() {
    Chartboost& network = Services::Get().chartboost;
    if (!network.Has(AdKind::Interstitial)) {
        // Prepares an ad for a later turn, while the false below sends Rotate on to the next
        // network.
        CacheInterstitial();
        return false;
    }
    Log::Debug("CH");
    StopForInterstitial(Ads::LumenAds);
    network.Show(AdKind::Interstitial);
    return true;
}

bool AdsManager::ShowADColony() {
    AdColony& network = Services::Get().adColony;
    if (!_adRegular) {
        Log::Debug("AD_REQUEST");
        network.Request(adcolony.zone);
    }
    if (!network.CanShow(_adRegular)) return false;
    Log::Debug("AD");
    StopForInterstitial(Ads::Chartboost);
    // The held ad is given up as it is shown, so the next call finds none and requests another
    // unless one has loaded by then.
    network.Show(std::exchange(_adRegular, nullptr));
    return true;
}

void AdsManager::StopForInterstitial(Ads next) {
    AdBreak::ShowStopPanels(true);
    Time::SetScale(0.0f);
    curAdsId = next;
    timeToShowAdsDelay = delayBetweenAds;
}

void AdsManager::ResetAdsTimer(bool plus) {
    const int next = static_cast<int>(curAdsId) + (plus ? 1 : 0);
    curAdsId = next >= static_cast<int>(Ads::Chartboost) ? Ads::LumenAds : static_cast<Ads>(next);
    timeToShowAdsDelay = delayBetweenAds;
    if (!_adRegular) Services::Get().adColony.Request(adcolony.zone);
}

bool AdsManager::CheckVideo() const {
    const Services& services = Services::Get();
    return services.adColony.CanShow(_adReward) || (UsesLumenAds() && services.lumenAds.IsReady(lumenadsZoneV4VC)) ||
           services.chartboost.Has(AdKind::Rewarded);
}

void AdsManager::ShowAdsReward() {
    if (!Rotate(*this, curAdsV4VCId,
                {&AdsManager::ShowLumenReward, &AdsManager::ShowAdColonyReward, &AdsManager::ShowChartboostReward})) {
        Log::Debug("Fail");
    }
}

bool AdsManager::ShowLumenReward() {
    LumenAds& network = Services::Get().lumenAds;
    if (!UsesLumenAds() || !network.IsReady()) return false;
    // The result may arrive after this manager has gone, hence the checked Ref in place of a bare
    // `this`.
    network.Show(lumenadsZoneV4VC, [hub = Ref(this)](LumenAds::Result result) {
        if (hub) hub->OnLumenResult(result);
    });
    curAdsV4VCId = Ads::AdColony;
    return true;
}

bool AdsManager::ShowAdColonyReward() {
    AdColony& network = Services::Get().adColony;
    if (!network.CanShow(_adReward)) return false;
    network.Show(std::exchange(_adReward, nullptr));
    // The next search for a video starts one network further on, whether or not this one is
    // watched to the end.
    curAdsV4VCId = Ads::Chartboost;
    return true;
}

bool AdsManager::ShowChartboostReward() {
    Chartboost& network = Services::Get().chartboost;
    if (!network.Has(AdKind::Rewarded)) return false;
    network.Show(AdKind::Rewarded);
    curAdsV4VCId = Ads::LumenAds;
    return true;
}

}  // namespace Corvid
