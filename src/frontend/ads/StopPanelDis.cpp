/*
 * Times the stop panel in real seconds, which run on while game time is stopped, then restarts
 * time and hides the panel.
 */
#include "frontend/ads/StopPanelDis.h"

#include "frontend/ads/AdBreak.h"
#include "platform/base/Log.h"
#include "platform/services/Connectivity.h"

namespace Corvid {
namespace {

constexpr float kLimit = 6.0f;  ///< Seconds.

}  // namespace

void StopPanelDis::OnEnable() {
    timer = 0.0f;
    time = kLimit;
    Start(CheckInternetConnection());
}

Routine StopPanelDis::CheckInternetConnection() {
    const Probe probe;
    co_await probe.Completed();
    // With a limit of 0, `timer < time` fails at the next OnFrame and the panel goes.
    if (!probe.IsOnline()) time = 0.0f;
}

void StopPanelDis::OnFrame() {
    if (timer < time) {
        timer += Time::RealDelta();
        return;
    }
    Log::Debug("StopPanel");
    AdBreak::RestartTime();
    Self().SetActive(false);
}

}  // namespace Corvid
