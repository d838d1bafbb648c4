/*
 * Counts game time down and, once it runs out, probes the connection before asking AdsManager for
 * an interstitial.
 */
#include "frontend/ads/AdsPeriodically.h"

#include "missions/director/RepeatMissionManager.h"
#include "platform/services/Connectivity.h"

namespace Corvid {

void AdsPeriodically::OnStart() {
    initTimeToShowAds = timeToShowAds;
    if (showImmediate) timeToShowAds = delayImmediate;
}

void AdsPeriodically::OnFrame() {
    const RepeatMissionManager* director = RepeatMissionManager::inst.Get();
    // A running mission freezes the countdown where it stands; it does not start over.
    if ((limited && curNumber == numberOfLimit) || (director && director->missionOn)) return;
    timeToShowAds -= Time::Delta();
    if (timeToShowAds >= 0.0f || !AdsManager::Instance) return;
    Start(CheckInternetConnection());
    // Later waits use the configured length, so delayImmediate shapes only the first.
    timeToShowAds = initTimeToShowAds;
    if (director) ++curNumber;
}

Routine AdsPeriodically::CheckInternetConnection() {
    const Probe probe;
    co_await probe.Completed();
    if (probe.IsOnline()) AdsManager::Instance->ShowAds(loc);
}

}  // namespace Corvid
