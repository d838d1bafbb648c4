/*
 * Counts real time down until a rating prompt is due, then opens the prompt on request if the
 * device is online. OnFrame marks it as due but opens nothing; that waits for a call to
 * StartRatePanel.
 */
#include "frontend/services/RateGameTimer.h"

#include "core/progress/ProfileKeys.h"
#include "frontend/ads/AdsManager.h"
#include "platform/services/Connectivity.h"
#include "platform/store/Store.h"
#include "platform/time/Calendar.h"

namespace Corvid {
namespace {

std::string Today() {
    return std::to_string(Calendar::Today().DayOfYear());
}

}  // namespace

void RateGameTimer::OnCreate() {
    inst = this;
    const bool storeTakesRatings = !AdsManager::Instance || AdsManager::Instance->market == Market::GooglePlay;
    already = !storeTakesRatings || Store::GetInt(Keys::kRate) == 1 || Store::GetString(Keys::kDateRate) == Today();
}

void RateGameTimer::OnFrame() {
    if (already) return;
    timer -= Time::RealDelta();
    already = rateTime = timer < 0.0f;
}

void RateGameTimer::StartRatePanel() {
    if (!rateTime) return;
    rate.Stop();
    rate = Start(CheckInternetConnection());
}

Routine RateGameTimer::CheckInternetConnection() {
    const Probe probe;
    co_await probe.Completed();
    if (!probe.IsOnline()) co_return;
    // Cleared only after an online probe, so an offline one leaves the prompt due for the next
    // call and does not use up the day.
    rateTime = false;
    Store::SetString(Keys::kDateRate, Today());
    ratePause->SetActive(true);
}

}  // namespace Corvid
