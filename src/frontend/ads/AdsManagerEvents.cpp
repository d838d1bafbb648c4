/*
 * Turns what the ad networks report into rewards, resumed time and fresh ad requests. Chartboost's
 * events are subscribed here for as long as the component is enabled, while the LumenAds and
 * AdColony reports arrive through the handlers below. Rewarded videos finish through
 * AdBreak::EndVideo and interstitials through AdBreak::End, so each handler has to know which kind
 * it was.
 */
#include "frontend/ads/AdBreak.h"
#include "frontend/ads/AdsManager.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace Corvid {

// Each Add needs its twin in OnDisable with the same event and method.
void AdsManager::OnEnable() {
    Chartboost& network = Services::Get().chartboost;
    network.onRewardedCompleted.Add(this, &AdsManager::OnChartboostCompleted);
    network.onRewardedDismissed.Add(this, &AdsManager::CacheRewarded);
    network.onInterstitialDismissed.Add(this, &AdsManager::CacheInterstitial);
    network.onInterstitialClosed.Add(this, &AdsManager::OnChartboostClosed);
}

void AdsManager::OnDisable() {
    Chartboost& network = Services::Get().chartboost;
    network.onRewardedCompleted.Remove(this, &AdsManager::OnChartboostCompleted);
    network.onRewardedDismissed.Remove(this, &AdsManager::CacheRewarded);
    network.onInterstitialDismissed.Remove(this, &AdsManager::CacheInterstitial);
    network.onInterstitialClosed.Remove(this, &AdsManager::OnChartboostClosed);
}

// Every result ends in EndVideo, so a failed or skipped ad also closes the break; only Finished
// pays, and it pays first.
void AdsManager::OnLumenResult(LumenAds::Result result) {
    switch (result) {
        case LumenAds::Result::Failed: Log::Warning("The ad failed to be shown."); break;
        case LumenAds::Result::Skipped: Log::Debug("The ad was skipped before reaching the end."); break;
        case LumenAds::Result::Finished:
            Log::Debug("The ad was successfully shown.");
            AdBreak::RewardUser();
            break;
    }
    AdBreak::EndVideo();
}

void AdsManager::OnChartboostCompleted() {
    AdBreak::RewardUser();
    AdBreak::EndVideo();
}

void AdsManager::OnChartboostClosed() {
    Log::Debug("CH_DOWN");
    AdBreak::End();
}

void AdsManager::CacheInterstitial() {
    Services::Get().chartboost.Cache(AdKind::Interstitial);
}

void AdsManager::CacheRewarded() {
    Services::Get().chartboost.Cache(AdKind::Rewarded);
}

// The zone alone decides the slot, and a newly loaded ad replaces the one held there.
void AdsManager::OnAdColonyLoaded(const AdColony::AdPtr& ad) {
    (ad->zone == adcolony.zoneV4VC ? _adReward : _adRegular) = ad;
}

/// It was never on screen, so the game's time is none of its business.
void AdsManager::OnAdColonyExpiring(const AdColony::AdPtr& ad) {
    // Only a slot that still holds this very ad is emptied; one loaded since then stays.
    if (ad == _adReward) _adReward = nullptr;
    if (ad == _adRegular) _adRegular = nullptr;
    Services::Get().adColony.Request(ad->zone);
}

void AdsManager::OnAdColonyClosed(const AdColony::AdPtr& ad) {
    Log::Debug("AD_DOWN");
    Services::Get().adColony.Request(ad->zone);
    TimeScale(ad);
}

/// Resumes whatever the ad stopped.
void AdsManager::TimeScale(const AdColony::AdPtr& closed) const {
    closed->zone == adcolony.zoneV4VC ? AdBreak::EndVideo() : AdBreak::End();
}

// This only pays; resuming the game is left to OnAdColonyClosed.
void AdsManager::OnAdColonyReward(bool success) {
    if (success) AdBreak::RewardUser();
}

}  // namespace Corvid
